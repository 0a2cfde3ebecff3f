# SPDX-License-Identifier: GPL-2.0-or-later
# Checks that every C++ source is formatted as .clang-format says:
# cmake -DCLANG_FORMAT=clang-format -DROOT=<source root> -P this
file(GLOB_RECURSE files
     "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/tests/*.h" "${ROOT}/tests/*.cpp"
     "${ROOT}/tools/*.h" "${ROOT}/tools/*.cpp" "${ROOT}/bench/*.h" "${ROOT}/bench/*.cpp")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Files not formatted as .clang-format says (run clang-format -i):\n${errors}")
endif()
message(STATUS "Every source is formatted")
