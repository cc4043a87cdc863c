#!/usr/bin/env bash
# The installed program: what `cmake --install` and the Debian package put in
# place, checked by hand and by the standard validators.
#   check_install.sh layout|desktop|metainfo|manpage|package BUILD_DIR VERSION
# A missing validator skips the check (status 77), except in CI, where it
# fails: ./build.sh test installs them.
set -euo pipefail
mode=$1 build=$(cd "$2" && pwd) version=$3
mkdir -p "$build/test-runs"
work=$(mktemp -d "$build/test-runs/install-$mode-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
# grep -q on a command's whole output: with pipefail, a pipe into grep -q
# fails whenever grep stops reading before the command is done.
has() { grep -q -- "$1" <<<"$2"; }
need() {
  for tool; do
    command -v "$tool" >/dev/null && continue
    echo "$tool is not installed (./build.sh test installs it)" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
  done
}
install_tree() {
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
  prefix=$work/prefix
}
# Width and height of a PNG, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $3 * 256 + $4, $7 * 256 + $8 }'; }
# The value of a key of the desktop entry's main group.
desktop_value() { sed -n "s/^$2=//p" "$1" | head -n 1; }

case $mode in
layout)
  install_tree
  for f in bin/rosace share/applications/rosace.desktop share/metainfo/rosace.metainfo.xml \
           share/man/man1/rosace.1.gz share/doc/rosace/README.md share/doc/rosace/LICENSE \
           share/doc/rosace/copyright share/doc/rosace/changelog.gz share/rosace/PORTRAIT.GAL; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
  done
  for n in 16 32 48 64 128 192 256 512; do
    icon=$prefix/share/icons/hicolor/${n}x${n}/apps/rosace.png
    [ -f "$icon" ] || fail "no icon at $n pixels"
    [ "$(png_size "$icon")" = "${n}x${n}" ] || fail "the $n-pixel icon is $(png_size "$icon")"
  done
  grep -q "CC BY-SA 4.0" "$prefix/share/doc/rosace/LICENSE" || fail "LICENSE lacks the fonts' notice"
  for v in --version -V; do
    [ "$("$prefix/bin/rosace" $v)" = "rosace $version" ] || fail "rosace $v: $("$prefix/bin/rosace" $v)"
  done

  # The menu's command, from an empty folder, with a home of its own: both
  # files in the data folder, none in the current one; a second start finds
  # them.
  read -r -a command <<<"$(desktop_value "$prefix/share/applications/rosace.desktop" Exec)"
  [ "${command[0]}" = rosace ] || fail "Exec names ${command[0]}"
  mkdir -p "$work/cwd" "$work/home"
  data=$work/home/.local/share/rosace
  start() {
    (cd "$work/cwd" && env -u XDG_DATA_HOME HOME="$work/home" PATH="$prefix/bin:$PATH" \
       "${command[@]}" --headless "$@")
  }
  start --keys '' >/dev/null || fail "the menu's command ended with $?"
  [ -f "$data/INIT.TXT" ] && [ -f "$data/PORTRAIT.GAL" ] || fail "no files in $data"
  [ -z "$(ls -A "$work/cwd")" ] || fail "files in the current folder: $(ls -A "$work/cwd")"
  cmp -s "$data/PORTRAIT.GAL" "$prefix/share/rosace/PORTRAIT.GAL" ||
    fail "the first start did not begin with the starter gallery"
  start --keys 'Right' >/dev/null || fail "the second start ended with $?"
  [ "$(sed -n 4p "$data/INIT.TXT" | tr -d '\r')" = 171 ] || fail "the second start did not find INIT.TXT"
  ;;
desktop)
  need desktop-file-validate
  install_tree
  entry=$prefix/share/applications/rosace.desktop
  desktop-file-validate "$entry" || fail "desktop-file-validate"
  [ -z "$(desktop-file-validate "$entry")" ] || fail "desktop-file-validate has remarks"
  [ "$(desktop_value "$entry" Exec)" = "rosace --user-dir" ] || fail "Exec"
  [ "$(desktop_value "$entry" Icon)" = rosace ] || fail "Icon"
  [ -n "$(desktop_value "$entry" Comment)" ] && [ -n "$(desktop_value "$entry" 'Comment\[fr\]')" ] ||
    fail "a French and an English comment"
  [ -n "$(desktop_value "$entry" Keywords)" ] || fail "Keywords"
  has "Education;Math;" "$(desktop_value "$entry" Categories)" || fail "Categories"
  ;;
metainfo)
  need appstreamcli
  install_tree
  info=$prefix/share/metainfo/rosace.metainfo.xml
  # Clean, down to the pedantic remarks.
  report=$(appstreamcli validate --no-net --pedantic "$info" 2>&1) || fail "appstreamcli validate: $report"
  if grep -qE '^[EWIP]: ' <<<"$report"; then fail "appstreamcli validate: $report"; fi
  grep -q "<id>io.github.rosace.rosace</id>" "$info" || fail "the AppStream ID"
  grep -q "<release version=\"$version\"" "$info" || fail "the release is not $version"
  [ "$(grep -c '<screenshot' "$info")" -ge 3 ] || fail "fewer than three screenshots"
  ;;
manpage)
  need groff
  page=$build/data/rosace.1
  warnings=$(groff -ww -man -Tutf8 -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "groff warns: $warnings"
  grep -q "^\.TH ROSACE 1 .* \"rosace $version\"" "$page" || fail "the page is not of version $version"
  # Every option of --help is in the page.
  options=$("$build/src/app/rosace" --help | grep -oE '^ +(-[a-zA-Z], )?--[a-z-]+' | grep -oE -- '-[a-zA-Z-]+')
  for option in $options; do
    grep -qF -- "$(sed 's/-/\\-/g' <<<"$option")" "$page" || fail "the page lacks $option"
  done
  ;;
package)
  need cpack dpkg-deb dpkg-shlibdeps lintian
  cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null || fail "cpack"
  deb=$(ls "$work"/rosace_*.deb)
  [ "$(dpkg-deb -f "$deb" Package)" = rosace ] || fail "Package"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version $(dpkg-deb -f "$deb" Version)"
  [ "$(dpkg-deb -f "$deb" Section)" = math ] || fail "Section"
  depends=$(dpkg-deb -f "$deb" Depends)
  has "libsdl2-2.0-0" "$depends" && has "libpng16-16" "$depends" || fail "Depends: $depends"
  [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "Maintainer"
  has "./usr/share/doc/rosace/copyright$" "$(dpkg-deb -c "$deb")" || fail "no copyright file"
  lintian --fail-on error "$deb" || fail "lintian"
  ;;
*) fail "unknown mode $mode" ;;
esac
