# SPDX-License-Identifier: GPL-2.0-or-later
# Checks the layering of the sources: cmake -DSOURCE_DIR=src -DQTCORE_DIR=<QtCore headers> -P this
#
# The layers, lowest first, are model, levelfile, commands, ui and app. A file may include the
# headers of its own layer and of the layers below it, and a file below ui only the Qt headers
# of Qt Core. The build already refuses most wrong-way includes; this catches the rest, such as a
# relative path into another folder or a Qt Widgets header reached through a module prefix.

set(layers model levelfile commands ui app)
set(failures "")

foreach(layer IN LISTS layers)
    list(FIND layers ${layer} rank)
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
                list(FIND layers "${target}" targetRank)
                if(targetRank GREATER rank)
                    list(APPEND failures "${file}: ${layer} includes ${header} of ${target}")
                endif()
            elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[^>]*)>" AND rank LESS 3)
                set(header "${CMAKE_MATCH_1}")
                string(REGEX REPLACE "^QtCore/" "" header "${header}")
                if(NOT EXISTS "${QTCORE_DIR}/${header}")
                    list(APPEND failures "${file}: ${layer} includes <${CMAKE_MATCH_1}>, not Qt Core")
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
