#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# atspi.sh MODE PROGRAM [ARGUMENTS]: starts PROGRAM (with ARGUMENTS) with Qt's accessibility on, as a screen reader would have
# it, on a display of its own (Xvfb) with a private session bus and the accessibility bus on it,
# and has atspi_names.py read PROGRAM's accessible tree through that bus (MODE: editor or board).
# Prints a "SKIP" line and ends with status 77, which CTest shows as skipped, where the display or
# the bus cannot start.
set -u
mode=$1
program=$2
here=$(dirname "$0")

skip() { echo "SKIP: $*"; exit 77; }
for tool in xvfb-run dbus-run-session /usr/bin/python3 /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

if [ "${KRV_ATSPI_INNER:-}" != 1 ]; then
    # A display and a session bus of the test's own; no setting of the user's is read or written.
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    export KRV_ATSPI_INNER=1 HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" \
        XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache" \
        XDG_RUNTIME_DIR="$scratch/run" TMPDIR="$scratch"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@" 2>&1
fi

# The accessibility bus, and its registry started before the program so that the program
# announces itself to it.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null' EXIT
/usr/bin/python3 "$here/atspi_names.py" --wait-for-bus || skip "the accessibility bus did not start"

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
"$program" "${@:3}" &
pid=$!
trap 'kill $pid $launcher 2>/dev/null' EXIT
/usr/bin/python3 "$here/atspi_names.py" "$mode"
status=$?
kill $pid 2>/dev/null
wait $pid 2>/dev/null
exit $status
