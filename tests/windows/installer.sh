#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# tests/windows/installer.sh DIST_DIR DATA_DIR: the Windows installer as a user runs it, under Wine
# (WINEPREFIX, on the X display DISPLAY): a silent install into Program Files; the installed
# krv-levels on the test files; the installed editor opening a file as the file manager does
# (--open) and saving it with Ctrl+S; a silent uninstall that leaves no file, no Start menu entry
# and no registry key of the installer's behind. Prints one line a check and "N passed, N failed".
set -u

dist=$1
data=$2
command -v wine >/dev/null || { echo "SKIP: wine is not installed (scripts/install-deps windows)"; exit 77; }
setup=$(ls -t "$dist"/krv-*-windows-x64-setup.exe 2>/dev/null | head -n 1)
[ -n "$setup" ] || { echo "no installer in $dist (scripts/package-windows)"; exit 1; }

passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@"; then
    echo "PASS: $what"
    passed=$((passed + 1))
  else
    echo "FAIL: $what"
    failed=$((failed + 1))
  fi
}

drive_c="$WINEPREFIX/drive_c"
folder="$drive_c/Program Files/KRV"
menu_entry="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/KRV - Karvelin Level Editor.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\KRV'
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

has_key() { wine reg query "$1" >/dev/null 2>&1; }
lacks_key() { ! has_key "$1"; }
same_bytes() { cmp -s "$1" "$2"; }

# Install, silently, and wait for every program of the prefix to end.
wine "$setup" /S
wineserver -w
check "the programs are installed in Program Files\\KRV" \
  test -f "$folder/krv.exe" -a -f "$folder/krv-levels.exe" -a -f "$folder/qt.conf"
check "the Start menu has the editor" test -f "$menu_entry"
check "Apps and Features lists KRV" has_key "$uninstall_key"
check "level files are offered to KRV" has_key 'HKLM\Software\Classes\KRV.LevelSet\shell\open\command'
# Whatever owned .z80 before keeps it: KRV is only added to the suffix's Open with list.
check "KRV is not made the default for .z80" \
  test -z "$(wine reg query 'HKLM\Software\Classes\.z80' /ve 2>/dev/null | grep -i krv)"

# The installed krv-levels, started as a user starts it, on the test files.
cp "$data/three-levels.z80" "$data/hand-edited.z80" "$data/hand-edited-normalized.z80" "$scratch/"
(cd "$scratch" && wine "$folder/krv-levels.exe" normalize hand-edited.z80 -o normalized.z80)
check "krv-levels normalizes as on Linux" same_bytes "$scratch/normalized.z80" "$data/hand-edited-normalized.z80"
(cd "$scratch" && wine "$folder/krv-levels.exe" export three-levels.z80 -o castle.83p)
check "krv-levels exports a calculator file" test -s "$scratch/castle.83p"
wine "$folder/krv-levels.exe" show "$scratch/missing.z80" >/dev/null 2>&1
check "krv-levels fails on a missing file" test $? -ne 0

# The installed editor, opened on a hand-edited file as the file manager opens it; Ctrl+S saves
# it back in the editor's own form, byte for byte what krv-levels normalize writes.
cp "$data/hand-edited.z80" "$scratch/castle.z80"
wine "$folder/krv.exe" --open "$scratch/castle.z80" &
editor=$!
window=
for _ in $(seq 1 60); do
  window=$(xdotool search --name "Karvelin" 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.5
done
check "the installed editor shows its window" test -n "$window"
if [ -n "$window" ]; then
  sleep 1
  xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+s
  for _ in $(seq 1 20); do
    same_bytes "$scratch/castle.z80" "$data/hand-edited-normalized.z80" && break
    sleep 0.5
  done
  check "the editor saved the file it opened" \
    same_bytes "$scratch/castle.z80" "$data/hand-edited-normalized.z80"
  xdotool windowfocus --sync "$window" key --clearmodifiers alt+F4
fi
for _ in $(seq 1 20); do kill -0 $editor 2>/dev/null || break; sleep 0.5; done
check "the editor ended when its window closed" test -z "$(jobs -rp)"
kill $editor 2>/dev/null
wineserver -w

# Uninstall, silently: nothing of the installer's stays.
wine "$folder/uninstall.exe" /S
wineserver -w
check "the uninstaller removed the program folder" test ! -e "$folder"
check "the uninstaller removed the Start menu entry" test ! -e "$menu_entry"
check "the uninstaller removed the Apps and Features entry" lacks_key "$uninstall_key"
check "the uninstaller removed the file type" lacks_key 'HKLM\Software\Classes\KRV.LevelSet'
check "the uninstaller removed what it added to .z80" lacks_key 'HKLM\Software\Classes\.z80'

echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
