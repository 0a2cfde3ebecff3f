# SPDX-License-Identifier: GPL-2.0-or-later
# The documents installed beside the programs: the README and the documents it links to (the user
# guide, its pictures and the file formats), for reading outside the editor; on Linux also the
# manual pages, the Debian changelog and copyright file, on Windows the license.
set(doc ${PROJECT_BINARY_DIR}/doc)
set(compressed)
if(WIN32)
    install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME LICENSE.txt)
    # Who holds the rights in what the program carries, the caption font among them.
    install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME COPYRIGHT.txt)
else()
    # Manual pages and the changelog are installed compressed, as Debian keeps them; gzip -n leaves
    # out the file's name and time, so that the same sources give the same package.
    find_program(KRV_GZIP gzip)
    foreach(page krv krv-levels)
        set(man ${PROJECT_BINARY_DIR}/man/${page}.1)
        configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1.in ${man} @ONLY)
        if(KRV_GZIP)
            list(APPEND compressed ${man})
            install(FILES ${man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
        else()
            install(FILES ${man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
        endif()
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${doc}/changelog COPYONLY)
    if(KRV_GZIP)
        list(APPEND compressed ${doc}/changelog)
        install(FILES ${doc}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
    else()
        install(FILES ${doc}/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
    endif()
    install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The README and the guide link to each other and to the pictures as they lie in the source tree
# (docs/guide.md, ../README.md); installed, they lie side by side.
set(relink ${PROJECT_SOURCE_DIR}/packaging/relink.cmake)
add_custom_command(OUTPUT ${doc}/README.md
    COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/README.md -DOUT=${doc}/README.md
            -DFROM=docs/ -DTO= -P ${relink}
    DEPENDS README.md ${relink} VERBATIM)
add_custom_command(OUTPUT ${doc}/guide.md
    COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/docs/guide.md -DOUT=${doc}/guide.md
            -DFROM=../README.md -DTO=README.md -P ${relink}
    DEPENDS docs/guide.md ${relink} VERBATIM)
set(docOutputs ${doc}/README.md ${doc}/guide.md)
foreach(file ${compressed})
    add_custom_command(OUTPUT ${file}.gz
        COMMAND ${KRV_GZIP} -9nkf ${file}
        DEPENDS ${file} VERBATIM)
    list(APPEND docOutputs ${file}.gz)
endforeach()
add_custom_target(krv-docs ALL DEPENDS ${docOutputs})

install(FILES ${doc}/README.md ${doc}/guide.md docs/file-format.md
              docs/screenshot.png
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/images DESTINATION ${CMAKE_INSTALL_DOCDIR} FILES_MATCHING PATTERN "*.png")

