#!/usr/bin/env bash
# Installs the game into a temporary prefix and checks what a desktop needs
# of it; then builds the .deb and checks that the program it holds starts.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
id=org.example.Tarlina
desktop-file-validate "$work/prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$work/prefix/share/metainfo/$id.metainfo.xml"
grep -qx 'Categories=Game;CardGame;' "$work/prefix/share/applications/$id.desktop"
for size in 16 32 48 64 128 256; do
  icon="$work/prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || { echo "bad icon $icon"; exit 1; }
done
echo "install: desktop entry, metainfo and icons are valid"

(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/*.deb)
depends=$(dpkg-deb --field "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends"
contents=$(dpkg-deb --contents "$deb")
grep -q "./usr/share/applications/$id.desktop" <<<"$contents"
grep -q './usr/bin/tarlina' <<<"$contents"
dpkg-deb -x "$deb" "$work/root"
# The packaged program starts and keeps running until it is told to stop.
QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/tarlina" &
pid=$!
sleep 1
kill -0 "$pid"
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "package: $(basename "$deb") holds a program that starts"
