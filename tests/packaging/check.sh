#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The checks of the installed files, each run by CTest:
#   check.sh desktop FILE            desktop-file-validate, with no warning
#   check.sh metainfo FILE           appstreamcli validate --no-net --strict
#   check.sh mime FILE DESKTOP       the shared-mime-info package builds a database that knows
#                                    every type the desktop entry opens
#   check.sh man FILE...             each manual page renders without a warning
#   check.sh install BUILD VERSION DATA DOCS PROBE
#                                    cmake --install into a temporary DESTDIR holds exactly the
#                                    files below, the documents' links lead to installed files,
#                                    the installed programs run, and the editor shows its user
#                                    guide without the installed documents (PROBE: the library
#                                    guideprobe.cpp builds)
#   check.sh lintian BUILD           the Debian package CPack makes from BUILD has no lintian
#                                    error or warning (by hand: it takes over a minute)
#   check.sh lintian-deb DEB         lintian on a built package (`make package` runs it)
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

check_desktop() {
  local report
  report=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate: $report"
  if grep -E '(error|warning):' <<<"$report"; then fail "desktop-file-validate warns on $1"; fi
  echo "desktop entry $1 is valid${report:+ ($report)}"
}

check_metainfo() {
  appstreamcli validate --no-net --strict "$1" || fail "appstreamcli rejects $1"
}

check_mime() {
  local xml=$1 desktop=$2 data db report
  data=$(mktemp -d)
  trap 'rm -rf "$data"' RETURN
  db=$data/mime
  mkdir -p "$db/packages"
  cp "$xml" "$db/packages/"
  report=$(XDG_DATA_DIRS=$data update-mime-database "$db" 2>&1) ||
    fail "update-mime-database: $report"
  [ -z "$report" ] || fail "update-mime-database warns: $report"
  local types type
  types=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' ')
  [ -n "$types" ] || fail "$desktop opens no file type"
  for type in $types; do
    grep -qx "$type" "$db/types" || fail "$desktop opens $type, which $xml does not declare"
  done
  # Of the file names only the editor's own suffix is claimed; generic assembler source is not.
  grep -q ":text/x-karvelin-levels:\*\.z80\$" "$db/globs2" || fail "no level file type for *.z80"
  local claimed
  claimed=$(cut -d: -f3 "$db/globs2" | grep -v '^#' | sort -u | tr '\n' ' ')
  [ "$claimed" = "*.z80 " ] || fail "$xml claims the file names $claimed"
  if grep -qx 'text/x-asm' "$db/types"; then fail "$xml declares the generic text/x-asm"; fi
  echo "file types of $xml: $types"
}

check_man() {
  local page report
  for page in "$@"; do
    report=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) ||
      fail "man cannot render $page: $report"
    [ -z "$report" ] || fail "man warns on $page: $report"
    report=$(groff -man -ww -z "$page" 2>&1) || fail "groff: $report"
    [ -z "$report" ] || fail "groff warns on $page: $report"
    echo "manual page $page renders without warnings"
  done
}

check_install() {
  local build=$1 version=$2 data=$3 docs=$4 probe=$5 root id=io.github.anselmrudd.KRV
  root=$(mktemp -d)
  trap 'rm -rf "$root"' RETURN
  DESTDIR="$root" "${CMAKE:-cmake}" --install "$build" --prefix /usr >/dev/null || fail "cmake --install failed"

  local expected=(
    usr/bin/krv
    usr/bin/krv-levels
    usr/libexec/krv/krv-levels-picture
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/mime/packages/$id.xml"
    usr/share/man/man1/krv.1.gz
    usr/share/man/man1/krv-levels.1.gz
    usr/share/doc/krv/copyright
    usr/share/doc/krv/changelog.gz
    usr/share/doc/krv/README.md
    usr/share/doc/krv/guide.md
    usr/share/doc/krv/file-format.md
    usr/share/doc/krv/screenshot.png
    usr/share/krv/translations/krv_de.qm
    usr/share/krv/translations/krv_en.qm
    usr/share/krv/translations/krv_fr.qm
  )
  local size picture
  for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
  done
  for picture in "$docs"/images/*.png; do
    expected+=("usr/share/doc/krv/images/${picture##*/}")
  done
  local want have
  want=$(printf '%s\n' "${expected[@]}" | sort)
  have=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
  if [ "$want" != "$have" ]; then
    diff <(echo "$want") <(echo "$have") >&2 || true
    fail "the installed files differ from the list (< missing, > unexpected)"
  fi

  local icon dimensions
  for size in 16 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    # A PNG's width and height are the big-endian words at offsets 16 and 20.
    dimensions=$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')
    [ "$dimensions" = "$(printf '%08x%08x' "$size" "$size")" ] ||
      fail "$icon is not ${size}x${size}"
  done
  check_desktop "$root/usr/share/applications/$id.desktop" >/dev/null
  check_metainfo "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null
  grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "the entry's Icon is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metadata launches no $id.desktop"
  local release
  release=$(grep -m1 -o '<release version="[^"]*"' "$root/usr/share/metainfo/$id.metainfo.xml")
  [ "$release" = "<release version=\"$version\"" ] ||
    fail "the newest release in the metadata is $release, the project is $version"
  local page
  for page in krv krv-levels; do
    gzip -t "$root/usr/share/man/man1/$page.1.gz" || fail "$page.1.gz is no gzip file"
    # gzip -n: no name and no time in the header (the flags byte and the four after it).
    [ "$(od -An -tx1 -j3 -N5 "$root/usr/share/man/man1/$page.1.gz" | tr -d ' ')" = 0000000000 ] ||
      fail "$page.1.gz keeps a file name or a time"
  done
  zcat "$root/usr/share/man/man1/krv.1.gz" | grep -q "^\.TH .*\"KRV $version\"" ||
    fail "krv.1 does not name version $version"
  zcat "$root/usr/share/doc/krv/changelog.gz" | head -1 | grep -q "^krv ($version) " ||
    fail "the changelog's newest entry is not version $version"
  check_links "$root/usr/share/doc/krv"
  # The installed program finds its translations relative to itself: its help in a French locale
  # differs from the English one (Qt's own part of it at least, which is loaded with the program's).
  local english french
  english=$(LANG=C LC_ALL=C LANGUAGE= "$root/usr/bin/krv" --help) || fail "krv --help failed"
  french=$(LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 LANGUAGE= "$root/usr/bin/krv" --help) ||
    fail "krv --help failed in French"
  [ "$english" != "$french" ] || fail "the installed krv finds no French translation"
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$root/usr/share/doc/krv/copyright" || fail "copyright is not in the machine-readable format"

  local said
  said=$("$root/usr/bin/krv-levels" --version) || fail "installed krv-levels --version failed"
  [ "$said" = "krv-levels $version" ] || fail "installed krv-levels --version says '$said'"
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$root/usr/bin/krv" --version) ||
    fail "installed krv --version failed without a display"
  [ "$said" = "KRV - Karvelin Level Editor $version" ] || fail "installed krv --version says '$said'"
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$root/usr/bin/krv" --help) ||
    fail "installed krv --help failed without a display"
  grep -q '^Usage: .*krv \[options\] \[file\]$' <<<"$said" || fail "installed krv --help printed: $said"
  said=$("$root/usr/bin/krv-levels" --help) || fail "installed krv-levels --help failed"
  grep -q -- '--version' <<<"$said" || fail "installed krv-levels --help names no --version"
  said=$("$root/usr/bin/krv-levels" show "$data/three-levels.z80") ||
    fail "installed krv-levels show failed"
  grep -q '^Levels: *3$' <<<"$said" || fail "installed krv-levels show printed: $said"
  # Pictures come from the package's own picture program, found from the installed krv-levels.
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/krv-levels" picture \
    "$data/three-levels.z80" -o - | head -c 8 | od -An -c | tr -d ' ') ||
    fail "installed krv-levels picture failed"
  [ "$said" = '211PNG\r\n032\n' ] || fail "installed krv-levels picture wrote no PNG: $said"
  check_guide_without_docs "$root" "$docs" "$probe"
  echo "installed ${#expected[@]} files; krv and krv-levels $version run from $root/usr/bin"
}

# Minimal and container installs leave /usr/share/doc out, and Debian policy lets no program need
# it: with the installed tree's documents removed, the installed editor still shows its user
# guide, every picture loaded, from within itself. The probe opens Help, User Guide in the running
# editor.
check_guide_without_docs() {
  local root=$1 docs=$2 probe=$3 home said heading pictures
  [ -f "$probe" ] || fail "no guide probe $probe"
  rm -rf "$root/usr/share/doc"
  home=$root/home
  mkdir -p "$home"
  # The probe is loaded before the sanitizers' runtime, which they would otherwise refuse; the
  # user's own settings and recovery copies stay out of it.
  said=$(env QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    "$root/usr/bin/krv" 2>&1) || fail "the installed krv with the guide probe failed: $said"
  heading=$(sed -n '1s/^# //p' "$docs/guide.md")
  pictures=$(grep -o '!\[' "$docs/guide.md" | wc -l)
  grep -qx "source qrc:/krv/help/docs/guide.md" <<<"$said" ||
    fail "the guide does not come from within the program: $said"
  grep -qx "heading $heading" <<<"$said" || fail "the guide's first heading is not '$heading': $said"
  grep -qx "pictures $pictures of $pictures" <<<"$said" ||
    fail "the guide does not show its $pictures pictures: $said"
  echo "without $root/usr/share/doc, krv shows its guide, '$heading', with $pictures pictures"
}

# Every relative link of the Markdown documents in FOLDER leads to a file there.
check_links() {
  local folder=$1 document target count=0
  for document in "$folder"/*.md; do
    while IFS= read -r target; do
      target=${target%%#*}
      [ -n "$target" ] || continue
      [ -f "$folder/$target" ] || fail "${document##*/} links to $target, which is not installed"
      count=$((count + 1))
    done < <(grep -o '](\([^)]*\))' "$document" | sed 's/^](//; s/)$//' | grep -v '^[a-z]*://')
  done
  [ "$count" -gt 0 ] || fail "no links found in the documents of $folder"
}

# The Debian package CPack makes from BUILD, checked by lintian: no error and no warning.
check_lintian() {
  local build=$1 out report
  command -v lintian >/dev/null || { echo "SKIP: lintian is not installed"; exit 77; }
  out=$(mktemp -d)
  trap 'rm -rf "$out"' RETURN
  report=$("${CPACK:-cpack}" -G DEB --config "$build/CPackConfig.cmake" -B "$out" 2>&1) ||
    fail "cpack failed: $report"
  local debs=("$out"/*.deb)
  [ -f "${debs[0]}" ] || fail "cpack made no package: $report"
  check_lintian_deb "${debs[0]}"
}

# lintian on a built package DEB: no error and no warning.
check_lintian_deb() {
  local deb=$1 report
  [ -f "$deb" ] || fail "no package $deb"
  report=$(lintian --fail-on none --display-info "$deb" 2>&1) || fail "lintian failed: $report"
  echo "$report"
  if grep -E '^[EW]: ' <<<"$report" >/dev/null; then fail "lintian finds errors or warnings"; fi
  echo "lintian: no error and no warning on ${deb##*/}"
}

what=${1:-}
shift || true
case "$what" in
  desktop) check_desktop "$@" ;;
  metainfo) check_metainfo "$@" ;;
  mime) check_mime "$@" ;;
  man) check_man "$@" ;;
  install) check_install "$@" ;;
  lintian) check_lintian "$@" ;;
  lintian-deb) check_lintian_deb "$@" ;;
  *) echo "usage: check.sh desktop|metainfo|mime|man|install|lintian|lintian-deb ARGS..." >&2; exit 2 ;;
esac
