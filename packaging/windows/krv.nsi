; SPDX-License-Identifier: GPL-2.0-or-later
; The Windows installer of KRV, made by scripts/package-windows with NSIS:
;   makensis -DVERSION=0.1.1.2 -DSTAGE=<installed folder> -DICON=<krv.ico>
;            -DFILES=<files.nsh> -DREMOVE=<remove.nsh> -DOUTFILE=<setup.exe> krv.nsi
; It installs the folder that `cmake --install` makes into C:\Program Files\KRV, with a Start menu
; entry, an entry in Apps and Features and "Open with KRV" for level files and calculator files
; (offered beside the program that opens them, never in its place). The uninstaller removes the
; files the installer wrote, file by file (FILES and REMOVE list the same files), and what it
; wrote into the registry; a file the user put into the folder stays, and so does the folder then.
; /S installs and uninstalls silently.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!define APP_NAME "KRV - Karvelin Level Editor"
!define PUBLISHER "Anselm Rudd"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KRV"
!define PROGID "KRV.LevelSet"

Name "${APP_NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\KRV"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "KRV ${VERSION}"

VIProductVersion "${VERSION}"
VIAddVersionKey "ProductName" "${APP_NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP_NAME} Setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "GNU General Public License, version 2 or later"

!include "MUI2.nsh"
!include "x64.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\krv.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\doc\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "German"

;"Open with KRV" for files named SUFFIX, and its removal; a suffix's key that the installer made
;goes with it, one that holds anything else stays.
!macro OpenWith SUFFIX
    WriteRegStr HKLM "Software\Classes\${SUFFIX}\OpenWithProgids" "${PROGID}" ""
    WriteRegStr HKLM "Software\Classes\Applications\krv.exe\SupportedTypes" "${SUFFIX}" ""
!macroend
!macro RemoveOpenWith SUFFIX
    DeleteRegValue HKLM "Software\Classes\${SUFFIX}\OpenWithProgids" "${PROGID}"
    DeleteRegKey /ifempty HKLM "Software\Classes\${SUFFIX}\OpenWithProgids"
    DeleteRegKey /ifempty HKLM "Software\Classes\${SUFFIX}"
!macroend

Function .onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "KRV"
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortCut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\krv.exe" "" "$INSTDIR\krv.exe" 0

    ; Apps and Features
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\krv.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1

    ; "Open with KRV": the program and a type of its own, listed under each suffix's
    ; OpenWithProgids, so that it is offered and the suffix's own default stays.
    WriteRegStr HKLM "Software\Classes\${PROGID}" "" "Karvelin level set"
    WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\krv.exe,0"
    WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open" "FriendlyAppName" "KRV"
    WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\krv.exe" --open "%1"'
    WriteRegStr HKLM "Software\Classes\Applications\krv.exe" "FriendlyAppName" "KRV"
    WriteRegStr HKLM "Software\Classes\Applications\krv.exe\shell\open\command" "" '"$INSTDIR\krv.exe" --open "%1"'
    !insertmacro OpenWith ".z80"
    !insertmacro OpenWith ".asm"
    !insertmacro OpenWith ".83p"
SectionEnd

Section "Uninstall"
    !include "${REMOVE}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\${APP_NAME}.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "Software\Classes\${PROGID}"
    DeleteRegKey HKLM "Software\Classes\Applications\krv.exe"
    !insertmacro RemoveOpenWith ".z80"
    !insertmacro RemoveOpenWith ".asm"
    !insertmacro RemoveOpenWith ".83p"
SectionEnd
