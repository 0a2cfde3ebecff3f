# SPDX-License-Identifier: GPL-2.0-or-later
# Checks the layering of the sources:
#   cmake -DSOURCE_DIR=src -DQTCORE_DIR=<QtCore headers> -DQTGUI_DIR=<QtGui headers> -P this
#
# The layers are model, levelfile, commands, render, ui and app. A file may include the headers
# of its own layer and of the layers it stands on: levelfile on model, commands on levelfile,
# render and model, render on model alone (it knows levels, never files or the document), ui on
# all four, app on everything. A file of model or levelfile includes only the Qt headers of Qt
# Core, one of commands or render only those of Qt Core and Qt Gui: no widgets. The build already refuses most wrong-way
# includes; this catches the rest, such as a relative path into another folder or a Qt Widgets
# header reached through a module prefix.

set(layers model levelfile commands render ui app)
set(sees_model model)
set(sees_levelfile model levelfile)
set(sees_commands model levelfile render commands)
set(sees_render model render)
set(sees_ui model levelfile commands render ui)
set(sees_app ${layers})
set(coreOnly model levelfile)
set(guiOnly commands render)
set(failures "")

foreach(layer IN LISTS layers)
    file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(file IN LISTS files)
        get_filename_component(folder "${file}" DIRECTORY)
        file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS lines)
            if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
                set(header "${CMAKE_MATCH_1}")
                # A header is found beside the file first, then from the source root.
                get_filename_component(beside "${folder}/${header}" ABSOLUTE)
                if(EXISTS "${beside}")
                    set(path "${beside}")
                else()
                    get_filename_component(path "${SOURCE_DIR}/${header}" ABSOLUTE)
                endif()
                file(RELATIVE_PATH inside "${SOURCE_DIR}" "${path}")
                string(REGEX MATCH "^[^/]+" target "${inside}")
                list(FIND layers "${target}" isLayer)
                list(FIND sees_${layer} "${target}" seen)
                if(isLayer GREATER -1 AND seen EQUAL -1)
                    list(APPEND failures "${file}: ${layer} includes ${header} of ${target}")
                endif()
            elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[^>]*)>")
                set(header "${CMAKE_MATCH_1}")
                list(FIND coreOnly ${layer} core)
                list(FIND guiOnly ${layer} gui)
                string(REGEX REPLACE "^Qt(Core|Gui)/" "" bare "${header}")
                if(core GREATER -1 AND (header MATCHES "^QtGui/" OR NOT EXISTS "${QTCORE_DIR}/${bare}"))
                    list(APPEND failures "${file}: ${layer} includes <${header}>, not Qt Core")
                elseif(gui GREATER -1 AND NOT EXISTS "${QTCORE_DIR}/${bare}"
                       AND NOT EXISTS "${QTGUI_DIR}/${bare}")
                    list(APPEND failures
                         "${file}: ${layer} includes <${header}>, not Qt Core or Qt Gui")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "Includes against the layering:\n${text}")
endif()
message(STATUS "Every include keeps to its layer")
