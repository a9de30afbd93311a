# Helpers that give every Hunt target the same warnings, sanitizers and layout.

function(hunt_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                         -Wno-missing-field-initializers)
  if(HUNT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(HUNT_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  target_compile_definitions(${target} PRIVATE GLM_ENABLE_EXPERIMENTAL)
endfunction()

# hunt_library(name DIRS dir... DEPS target...): a static library of every .cpp under the dirs.
function(hunt_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_compile_definitions(${name} PUBLIC GLM_ENABLE_EXPERIMENTAL GLM_FORCE_XYZW_ONLY
                               HUNT_VERSION="${PROJECT_VERSION}"
                               HUNT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    hunt_target_options(${name})
    if(HUNT_SANITIZE)
      target_link_options(${name} PUBLIC -fsanitize=address,undefined)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    target_compile_definitions(${name} INTERFACE GLM_ENABLE_EXPERIMENTAL GLM_FORCE_XYZW_ONLY
                               HUNT_VERSION="${PROJECT_VERSION}"
                               HUNT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  endif()
endfunction()

# hunt_engine_module(name [DIRS dir...] DEPS ...): engine/<dir> as hunt_engine_<name>.
macro(hunt_engine_module name)
  cmake_parse_arguments(MOD "" "" "DIRS;DEPS" ${ARGN})
  if(NOT MOD_DIRS)
    set(MOD_DIRS ${name})
  endif()
  list(TRANSFORM MOD_DIRS PREPEND engine/)
  hunt_library(hunt_engine_${name} DIRS ${MOD_DIRS} DEPS ${MOD_DEPS})
  list(APPEND HUNT_ENGINE_MODULES hunt_engine_${name})
endmacro()

# hunt_test(name DIR dir DEPS ...): one GoogleTest executable per test folder, registered with CTest.
function(hunt_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;LABELS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} hunt_test_support GTest::gtest GTest::gmock)
  hunt_target_options(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()
