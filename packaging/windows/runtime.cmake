# SPDX-License-Identifier: GPL-2.0-or-later
# Where the Windows programs' DLLs come from on the build machine, for the installed folder
# (install.cmake) and for the tests run under Wine (tests/CMakeLists.txt): KRV_QT_BIN, Qt's DLLs;
# KRV_MINGW_RUNTIME_DIRS, those of MinGW's C++ runtime and of its threads.
get_target_property(krvQtCoreDll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(KRV_QT_BIN ${krvQtCoreDll} DIRECTORY)
set(KRV_MINGW_RUNTIME_DIRS)
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(folder ${path} DIRECTORY)
    list(APPEND KRV_MINGW_RUNTIME_DIRS ${folder})
endforeach()
