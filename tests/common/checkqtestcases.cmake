# SPDX-License-Identifier: GPL-2.0-or-later
# cmake [-DKRV_LAUNCHER=LAUNCHER] -DKRV_PROGRAM=PROGRAM -DKRV_CASES=CASES -P checkqtestcases.cmake:
# fails unless the cases CASES (separated by spaces, each a QtTest function or `function:row`)
# take in every row of every test function of the QtTest program PROGRAM, as its `-datatags`
# lists them: a case registered with CTest as a part of a program runs nothing else, so a function
# or row that none names would never run.
cmake_minimum_required(VERSION 3.21)
execute_process(COMMAND ${KRV_LAUNCHER} ${KRV_PROGRAM} -datatags
                RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${KRV_PROGRAM} -datatags ended with status ${status}: ${errors}")
endif()

separate_arguments(cases UNIX_COMMAND "${KRV_CASES}")
string(REPLACE "\r" "" output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(missing)
foreach(line ${lines})
    # "Class function" or "Class function row"; a row's name may hold spaces.
    if(NOT line MATCHES "^[^ ]+ ([^ ]+)( (.*))?$")
        continue()
    endif()
    set(function ${CMAKE_MATCH_1})
    set(row "${CMAKE_MATCH_3}")
    if(function IN_LIST cases)
        continue()
    endif()
    if(NOT row STREQUAL "" AND "${function}:${row}" IN_LIST cases)
        continue()
    endif()
    if(row STREQUAL "")
        list(APPEND missing "${function}")
    else()
        list(APPEND missing "${function}:${row}")
    endif()
endforeach()
if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "No CTest entry runs ${missing}: name them in the test's CASES")
endif()
