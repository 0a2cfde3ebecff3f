#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# tests/windows/tool-parity.sh LINUX_TOOL WINDOWS_TOOL DATA_DIR
#
# Runs krv-levels as built for Linux and, through Wine, as built for Windows, each on its own copy
# of every level file and calculator file in DATA_DIR (*.z80, *.asm, *.83p), with the same command
# lines, and compares what they did: every file written byte for byte (a picture's pixels too,
# when they differ), file content on standard output byte for byte, text on standard output and
# standard error apart from line ends (CR LF on Windows), and the exit status, on good files and
# damaged ones alike. Prints one line per case and "N passed, N failed"; exits 1 on any
# difference, 2 on wrong usage, and 77 (skipped) with a "SKIP: reason" line where Wine is missing.
#
# The files are named as they lie in the folder each krv-levels runs in, without a path, so that a
# message naming one is the same text on both systems.
set -u

if [ $# -ne 3 ]; then
    echo "Usage: $0 LINUX_TOOL WINDOWS_TOOL DATA_DIR" >&2
    exit 2
fi
if ! command -v wine >/dev/null 2>&1; then
    echo "SKIP: wine is not installed"
    exit 77
fi
absolute() {
    (cd "$(dirname "$1")" && printf '%s/%s\n' "$(pwd)" "$(basename "$1")")
}
for tool in "$1" "$2"; do
    if [ ! -f "$tool" ]; then
        echo "$0: no program $tool" >&2
        exit 2
    fi
done
if [ ! -d "$3" ]; then
    echo "$0: no folder $3" >&2
    exit 2
fi
linux_tool=$(absolute "$1")
windows_tool=$(absolute "$2")
data=$3

export WINEDEBUG="${WINEDEBUG:--all}"
# The Windows krv-levels draws its pictures off the screen: no display is needed, and none is used.
unset DISPLAY WAYLAND_DISPLAY
compare_pixels=$(command -v compare || true)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/linux" "$tmp/windows"
inputs=()
for file in "$data"/*.z80 "$data"/*.asm "$data"/*.83p; do
    [ -f "$file" ] || continue
    cp "$file" "$tmp/linux/" && cp "$file" "$tmp/windows/"
    inputs+=("$(basename "$file")")
done
# A calculator file whose checksum no longer fits, beside each good one: the reader refuses it.
for input in "${inputs[@]}"; do
    case $input in
    *.83p)
        damaged=damaged-checksum-$input
        cp "$tmp/linux/$input" "$tmp/linux/$damaged"
        last=$(($(wc -c <"$tmp/linux/$input") - 1))
        for byte in '\377' '\000'; do
            printf '%b' "$byte" | dd of="$tmp/linux/$damaged" bs=1 seek="$last" conv=notrunc status=none
            cmp -s "$tmp/linux/$input" "$tmp/linux/$damaged" || break
        done
        cp "$tmp/linux/$damaged" "$tmp/windows/"
        inputs+=("$damaged")
        ;;
    esac
done
if [ ${#inputs[@]} -eq 0 ]; then
    echo "$0: no level file or calculator file in $data" >&2
    exit 2
fi

# A first start of Wine may set up its prefix and say so on standard error: not in a case.
wine "$windows_tool" --version >/dev/null 2>&1

passed=0
failed=0
# Options for the Windows krv-levels alone, for the case at hand.
windows_options=()

# check CASE STDOUT OUTPUT_FILE... -- ARGUMENTS...: runs both programs with ARGUMENTS, each in its own
# folder, and compares. STDOUT is "text" (compared apart from line ends) or "bytes" (compared byte
# for byte: file content). The OUTPUT_FILEs are the names of the files the command may write.
check() {
    local name=$1 stdout=$2
    shift 2
    local outputs=()
    while [ "$1" != -- ]; do
        outputs+=("$1")
        shift
    done
    shift
    local output
    for output in "${outputs[@]}"; do
        rm -f "$tmp/linux/$output" "$tmp/windows/$output"
    done

    (cd "$tmp/linux" && "$linux_tool" "$@" >"$tmp/linux.out" 2>"$tmp/linux.err")
    local linux_status=$?
    (cd "$tmp/windows" &&
        wine "$windows_tool" "$@" "${windows_options[@]}" >"$tmp/windows.out" 2>"$tmp/windows.err")
    local windows_status=$?

    local problems=()
    [ "$linux_status" -eq "$windows_status" ] ||
        problems+=("exit status $linux_status on Linux, $windows_status on Windows")
    if [ "$stdout" = bytes ]; then
        cmp -s "$tmp/linux.out" "$tmp/windows.out" ||
            problems+=("standard output not byte for byte the same")
    else
        sed 's/\r$//' "$tmp/windows.out" >"$tmp/windows.out.lf"
        cmp -s "$tmp/linux.out" "$tmp/windows.out.lf" ||
            problems+=("standard output differs")
    fi
    sed 's/\r$//' "$tmp/windows.err" >"$tmp/windows.err.lf"
    cmp -s "$tmp/linux.err" "$tmp/windows.err.lf" || problems+=("standard error differs")
    for output in "${outputs[@]}"; do
        local linux_file="$tmp/linux/$output" windows_file="$tmp/windows/$output"
        if [ -e "$linux_file" ] && [ ! -e "$windows_file" ]; then
            problems+=("$output written on Linux only")
        elif [ ! -e "$linux_file" ] && [ -e "$windows_file" ]; then
            problems+=("$output written on Windows only")
        elif [ -e "$linux_file" ] && ! cmp -s "$linux_file" "$windows_file"; then
            local pixels=""
            if [ -n "$compare_pixels" ] && [ "${output%.png}" != "$output" ]; then
                # ImageMagick prints the count on standard error, or why it could not count.
                pixels=$("$compare_pixels" -metric AE "$linux_file" "$windows_file" null: 2>&1)
                if [[ "$pixels" =~ ^[0-9.e+]+$ ]]; then
                    pixels=" ($pixels pixels apart)"
                else
                    pixels=" (pixels not compared: ${pixels%%$'\n'*})"
                fi
            fi
            problems+=("$output not byte for byte the same$pixels")
        fi
    done

    if [ ${#problems[@]} -eq 0 ]; then
        passed=$((passed + 1))
        echo "PASS $name (exit status $linux_status)"
    else
        failed=$((failed + 1))
        local joined
        joined=$(printf '%s; ' "${problems[@]}")
        echo "FAIL $name: ${joined%; }"
        if [ "$linux_status" -ne "$windows_status" ] || ! cmp -s "$tmp/linux.err" "$tmp/windows.err.lf"; then
            sed 's/^/    linux:   /' "$tmp/linux.err" | head -n 3
            sed 's/^/    windows: /' "$tmp/windows.err.lf" | head -n 3
        fi
    fi
}

# What krv-levels says without a file.
check "--help" text -- --help
check "--version" text -- --version
check "no command" text --
check "unknown command" text -- frobnicate "${inputs[0]}"
check "missing file" text -- show missing.z80
check "normalize of a missing file to standard output" bytes -- normalize missing.z80
check "a usage error" text -- show
check "an unknown option" text -- show --frobnicate "${inputs[0]}"
check "a picture format that cannot be written" text out.xyz -- picture "${inputs[0]}" -o out.xyz

for input in "${inputs[@]}"; do
    stem=${input%.*}-${input##*.}
    check "show $input" text -- show "$input"
    check "check $input" text -- check "$input"
    check "bytes $input" text -- bytes "$input"
    check "normalize $input to standard output" bytes -- normalize "$input"
    check "normalize $input -o a file" text "out-$stem.z80" -- normalize "$input" -o "out-$stem.z80"
    check "export $input" text "out-$stem.83p" -- export "$input" -o "out-$stem.83p"
    check "normalize $input -o -" bytes -- normalize "$input" -o -
    check "export $input -o -" bytes -- export "$input" -o -
    check "picture $input" text "out-$stem.png" -- picture "$input" -o "out-$stem.png"
    check "picture $input -o -" bytes -- picture "$input" --scale 2 -o -
    check "picture $input --no-ball as BMP" text "out-$stem.bmp" -- \
        picture "$input" --no-ball -o "out-$stem.bmp"
    check "picture $input --each-level" text "out-$stem-01.png" "out-$stem-02.png" \
        "out-$stem-03.png" -- picture "$input" --each-level -o "out-$stem.png"
    check "picture $input --level 3 --scale 2" text "out-$stem-3.png" -- \
        picture "$input" --level 3 --scale 2 -o "out-$stem-3.png"
    check "picture $input --sheet" text "out-$stem-sheet.png" -- \
        picture "$input" --sheet -o "out-$stem-sheet.png"
    check "picture $input --sheet --scale 2" text "out-$stem-sheet-2.png" -- \
        picture "$input" --sheet --scale 2 -o "out-$stem-sheet-2.png"
    # The editor paints its sheets on Windows' own platform, whose fonts are Windows' (GDI), not
    # the offscreen platform's FreeType: Qt's -platform option puts krv-levels there.
    windows_options=(-platform windows)
    check "picture $input --sheet on the editor's platform" text "out-$stem-sheet-windows.png" -- \
        picture "$input" --sheet -o "out-$stem-sheet-windows.png"
    windows_options=()
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
