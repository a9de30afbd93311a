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

# hunt_game_layer(name FOLDERS folder...): the game folders of one layer as hunt_game_<name>, linked
# to the layer below it. Call bottom first; HUNT_GAME_LAYERS collects "layer:folder,folder" entries
# for the include check and HUNT_GAME_TOP names the last layer made.
macro(hunt_game_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS" ${ARGN})
  set(layer_dirs ${LAYER_FOLDERS})
  list(TRANSFORM layer_dirs PREPEND game/)
  set(layer_deps hunt_engine)
  if(HUNT_GAME_TOP)
    set(layer_deps ${HUNT_GAME_TOP})
  endif()
  hunt_library(hunt_game_${name} DIRS ${layer_dirs} DEPS ${layer_deps})
  add_dependencies(hunt_game_${name} hunt_game_layer_check)
  list(JOIN LAYER_FOLDERS "," layer_folders)
  list(APPEND HUNT_GAME_LAYERS "${name}:${layer_folders}")
  list(APPEND HUNT_GAME_LIBRARIES hunt_game_${name})
  foreach(folder ${LAYER_FOLDERS})
    set(HUNT_GAME_LAYER_OF_${folder} hunt_game_${name})
  endforeach()
  set(HUNT_GAME_TOP hunt_game_${name})
endmacro()

# The include check runs before any game layer compiles, and again whenever a source changes.
function(hunt_game_layer_check_target)
  file(GLOB_RECURSE checked CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/*.h ${PROJECT_SOURCE_DIR}/game/*.cpp
       ${PROJECT_SOURCE_DIR}/engine/*.h ${PROJECT_SOURCE_DIR}/engine/*.cpp)
  list(JOIN HUNT_GAME_LAYERS "|" layers)
  set(stamp ${CMAKE_BINARY_DIR}/game-layers.ok)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} "-DLAYERS=${layers}" -DSTAMP=${stamp}
                             -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
                     DEPENDS ${checked} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
                             ${PROJECT_SOURCE_DIR}/game/Layers.cmake
                     COMMENT "Checking that game/ includes run down its layers" VERBATIM)
  add_custom_target(hunt_game_layer_check_run DEPENDS ${stamp})
  add_dependencies(hunt_game_layer_check hunt_game_layer_check_run)
endfunction()
