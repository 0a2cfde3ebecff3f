# SPDX-License-Identifier: GPL-2.0-or-later
# cmake [-DKRV_LAUNCHER=LAUNCHER] -DKRV_PROGRAM=PROGRAM [-DKRV_ARGUMENTS=ARGUMENTS] -P runqtest.cmake:
# runs one QtTest program (through LAUNCHER, such as Wine, when one is given), given ARGUMENTS
# (separated by spaces), and judges its run for CTest.
#
# - Any exit status but 0 fails, whatever the program printed: a sanitizer's report after the
#   totals line ends the run with its own status.
# - A run that ended well but passed nothing besides initTestCase and cleanupTestCase, and
#   skipped something, did not test anything here: it prints the line that CTest's
#   SKIP_REGULAR_EXPRESSION (KRV_SKIPPED_LINE in tests/CMakeLists.txt) takes for a skip.
# - Any other run passes.
separate_arguments(arguments UNIX_COMMAND "${KRV_ARGUMENTS}")
execute_process(COMMAND ${KRV_LAUNCHER} ${KRV_PROGRAM} ${arguments}
                RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE output
                ECHO_OUTPUT_VARIABLE ECHO_ERROR_VARIABLE)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "The test ended with status ${status}")
endif()

string(REGEX MATCHALL "\nPASS   : [^\n]*" passes "\n${output}")
list(FILTER passes EXCLUDE REGEX "::(initTestCase|cleanupTestCase)\\(\\)\r?$")
string(REGEX MATCH "\nSKIP   : " skipped "\n${output}")
if(NOT passes AND skipped)
    message("KRV: nothing was tested here, every case that ran was skipped")
endif()
