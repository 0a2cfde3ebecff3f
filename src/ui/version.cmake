# SPDX-License-Identifier: GPL-2.0-or-later
# The program's version entries. The numbers come from the project's version; the rest is the
# string table that the About box and the Windows version resource show.
set(KRV_COMPANY_NAME "Anselm Rudd")
set(KRV_FILE_DESCRIPTION "Level editor for the TI-83 game \"Karvelin\"")
set(KRV_INTERNAL_NAME "KRV")
set(KRV_LEGAL_COPYRIGHT "Copyright (C) 2002 Anselm Rudd")
set(KRV_LEGAL_TRADEMARKS "")
set(KRV_ORIGINAL_FILENAME "krv${CMAKE_EXECUTABLE_SUFFIX}")
set(KRV_PRODUCT_NAME "KRV - Karvelin Level Editor")
set(KRV_PRODUCT_VERSION_TEXT "1.0.0.0")
set(KRV_COMMENTS "see readme.txt for more info")
set(KRV_EMAIL "rudd@example.org")
set(KRV_WWW "https://www.ticalc.org/")

# Version flags, as the Windows VS_FF_* bits: 0x01 debug, 0x02 pre-release, 0x04 patched,
# 0x08 private build, 0x10 info inferred, 0x20 special build. The released editor was marked as
# a debug build, and the About box says so.
set(KRV_FILE_FLAGS 0x1)

set(KRV_VERSION_MAJOR ${PROJECT_VERSION_MAJOR})
set(KRV_VERSION_MINOR ${PROJECT_VERSION_MINOR})
set(KRV_VERSION_PATCH ${PROJECT_VERSION_PATCH})
set(KRV_VERSION_TWEAK ${PROJECT_VERSION_TWEAK})
set(KRV_FILE_VERSION_TEXT ${PROJECT_VERSION})

# Each text as a C++ string literal's contents (_C) and as a resource script's (_RC).
foreach(entry COMPANY_NAME FILE_DESCRIPTION INTERNAL_NAME LEGAL_COPYRIGHT LEGAL_TRADEMARKS
        ORIGINAL_FILENAME PRODUCT_NAME PRODUCT_VERSION_TEXT COMMENTS EMAIL WWW FILE_VERSION_TEXT)
    string(REPLACE "\\" "\\\\" KRV_${entry}_C "${KRV_${entry}}")
    string(REPLACE "\"" "\\\"" KRV_${entry}_C "${KRV_${entry}_C}")
    string(REPLACE "\"" "\"\"" KRV_${entry}_RC "${KRV_${entry}}")
endforeach()
