# SPDX-License-Identifier: GPL-2.0-or-later
# What makes the installed Windows folder run where it lies, included by the top-level
# CMakeLists.txt in a Windows build: the DLLs the programs import (Qt's and MinGW's runtime, found
# from the programs' own import tables, the rest being Windows' own), Qt's plugins for the screen,
# for pictures without a screen, for picture formats and for the Windows style, qt.conf pointing
# Qt at them, and Qt's own translations of its dialogs beside the editor's.

# Read from the programs' import tables by MinGW's objdump, on a build machine that is not Windows.
find_program(KRV_OBJDUMP NAMES x86_64-w64-mingw32-objdump objdump REQUIRED)
install(CODE "
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${KRV_OBJDUMP}\")")
install(RUNTIME_DEPENDENCY_SET krvRuntime
    DESTINATION ${CMAKE_INSTALL_BINDIR}
    PRE_INCLUDE_REGEXES "^libstdc\\+\\+" "^libgcc_s" "^libwinpthread"
    PRE_EXCLUDE_REGEXES ".*"
    DIRECTORIES ${KRV_MINGW_RUNTIME_DIRS})
# Qt's own DLLs by their targets: CMake matches imported DLL names in lower case, which a
# case-sensitive build machine does not find as Qt6Core.dll.
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin Qt6::QOffscreenIntegrationPlugin
        LIBRARY DESTINATION plugins/platforms RUNTIME DESTINATION plugins/platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin
        LIBRARY DESTINATION plugins/styles RUNTIME DESTINATION plugins/styles)
# The picture formats krv-levels writes beside PNG and BMP (built into Qt Gui), as on Linux.
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QJpegPlugin Qt6::QICOPlugin
        LIBRARY DESTINATION plugins/imageformats RUNTIME DESTINATION plugins/imageformats)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION ${CMAKE_INSTALL_BINDIR})

# Qt's translations are the build machine's (Debian's qt6-translations-l10n): text, the same on
# every system. Only those of the editor's own languages are taken.
foreach(ts ${KRV_TS_FILES})
    get_filename_component(language ${ts} NAME_WE)
    string(REPLACE "krv_" "" language ${language})
    install(FILES /usr/share/qt6/translations/qtbase_${language}.qm
            DESTINATION ${KRV_QM_INSTALL_DIR})
endforeach()
