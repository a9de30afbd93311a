# The layer check refuses an include that runs up the layers, an engine file that includes game
# code, and a folder in no layer; it passes a tree whose includes run down.
#   cmake -DCHECKER=<cmake/CheckLayers.cmake> -DWORK=<scratch dir> -P CheckLayersTest.cmake
set(layers "record:player|frame:frame|stations:tutorial,tasks")
cmake_minimum_required(VERSION 3.25)

function(write_tree root)
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/game/player/Record.h" "#pragma once\n")
  file(WRITE "${root}/game/frame/Manager.cpp" "#include \"game/player/Record.h\"\n")
  file(WRITE "${root}/game/tutorial/Guide.h" "#pragma once\n#include \"game/frame/Manager.h\"\n")
  file(WRITE "${root}/game/tasks/Board.cpp" "#include \"game/tutorial/Guide.h\"\n#include <vector>\n")
  file(WRITE "${root}/engine/core/Scene.h" "#pragma once\n#include \"engine/math/Types.h\"\n")
endfunction()

# (name, file to add, its text, expected words in the error; empty: the check passes)
set(cases
  "clean|||"
  "upward|game/player/Task.cpp|#include \"game/tasks/Board.h\"|game/player/Task.cpp: game/player (layer record) may not include game/tasks (layer stations)"
  "later folder of the same layer|game/tutorial/Hand.cpp|  #  include \"game/tasks/Board.h\"|game/tutorial/Hand.cpp: game/tutorial (layer stations) may not include game/tasks (layer stations)"
  "engine reaching game|engine/core/Bad.cpp|#include \"game/frame/Manager.h\"|engine/core/Bad.cpp: the engine never includes game code"
  "folder in no layer|game/camera/Rig.cpp|#include \"game/frame/Manager.h\"|game/camera is in no layer"
)
set(failures 0)
foreach(entry ${cases})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 extra)
  list(GET parts 2 text)
  list(GET parts 3 expected)
  set(root "${WORK}/layers-${failures}-${name}")
  string(REPLACE " " "_" root "${root}")
  write_tree("${root}")
  if(extra)
    file(WRITE "${root}/${extra}" "${text}\n")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} "-DLAYERS=${layers}" -P ${CHECKER}
                  RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_QUIET)
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${name}: a tree whose includes run down was refused:\n${error}")
      math(EXPR failures "${failures} + 1")
    endif()
  else()
    string(FIND "${error}" "${expected}" at)
    if(result EQUAL 0 OR at EQUAL -1)
      message(SEND_ERROR "${name}: expected the check to fail with \"${expected}\", got (${result}):\n${error}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
  file(REMOVE_RECURSE "${root}")
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} layer check case(s) failed")
endif()
message(STATUS "layer check: every case ok")
