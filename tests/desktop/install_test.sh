#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the game into a temporary prefix and checks what a desktop needs
# of it; then builds the .deb, checks that lintian finds no error or warning
# in it and that the program it holds starts from its desktop entry's path.
#   install_test.sh BUILD_DIR BINDIR    (BINDIR: the program's folder under the prefix)
set -euo pipefail
build=$1
bindir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
id=org.example.Tarlina
desktop="$work/prefix/share/applications/$id.desktop"
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$work/prefix/share/metainfo/$id.metainfo.xml"
grep -qx 'Categories=Game;CardGame;' "$desktop"
# The entry starts the program by the path it was installed to.
grep -qx "Exec=$work/prefix/$bindir/tarlina" "$desktop" || fail "desktop Exec: $(grep ^Exec= "$desktop")"
[ -x "$work/prefix/$bindir/tarlina" ] || fail "no program in $bindir"
for size in 16 32 48 64 128 256; do
  icon="$work/prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "bad icon $icon"
done
grep -q 'shape-rendering="crispEdges"' "$work/prefix/share/icons/hicolor/scalable/apps/$id.svg"
zcat "$work/prefix/share/man/man6/tarlina.6.gz" | grep -q '^\.TH TARLINA 6 '
echo "install: desktop entry, metainfo, icons and manual page are valid"

(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/*.deb)
depends=$(dpkg-deb --field "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends"
contents=$(dpkg-deb --contents "$deb")
grep -q "./usr/share/applications/$id.desktop" <<<"$contents"
grep -q './usr/games/tarlina$' <<<"$contents" || fail "the .deb holds no /usr/games/tarlina"

# Errors and warnings fail, as does lintian failing to run; informational
# notes are printed but pass.
status=0
tags=$(lintian --pedantic --display-info --display-experimental --fail-on error,warning "$deb" 2>/dev/null) || status=$?
[ -z "$tags" ] || echo "$tags"
if grep -qE '^(E|W): ' <<<"$tags" || [ "$status" -ne 0 ]; then
  fail "lintian finds errors or warnings in $(basename "$deb") (status $status)"
fi
echo "package: lintian --pedantic finds no error or warning"

dpkg-deb -x "$deb" "$work/root"
exec_path=$(sed -n 's/^Exec=//p' "$work/root/usr/share/applications/$id.desktop")
[ "$exec_path" = /usr/games/tarlina ] || fail "the .deb's desktop Exec is $exec_path"
# The packaged program starts and keeps running until it is told to stop.
QT_QPA_PLATFORM=offscreen "$work/root$exec_path" &
pid=$!
sleep 1
kill -0 "$pid"
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "package: $(basename "$deb") holds a program that starts"
