# Runs the include check on the tree in upward/, which holds one fault of each kind, and
# fails unless the check fails and names every one of them.
#   cmake -DLEVELS=<levels.cmake> -P expect_faults.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DLEVELS=${LEVELS} -DROOT=${CMAKE_CURRENT_LIST_DIR}/upward
          -P ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(APPEND out "${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with faults:\n${out}")
endif()
set(expected
    "src/charset/image.h includes <QString>: no toolkit in the core"
    "src/charset/image.h includes app/ids.h: charset may use charset, platform"
    "src/charset/image.h includes \"version.h\", which names no level"
    "src/stray is in no level"
    "tests/screen/paint_test.cpp includes editor/edit_state.h: screen may use")
foreach(line IN LISTS expected)
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not reported: ${line}\n${out}")
  endif()
endforeach()
foreach(allowed "charset/image.h includes charset/" "includes platform/geometry.h"
                "includes screen/paint.h" "includes support/")
  string(FIND "${out}" "${allowed}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "reported although allowed: ${allowed}\n${out}")
  endif()
endforeach()
