#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows packages under Wine: the zip holds the program and its
# read-me; the installer installs silently for the current user (program,
# uninstaller, Start-menu shortcut, an entry in the program list), the
# installed program starts and lays out its board, and the silent
# uninstall removes all of it.   test_packages.sh ZIP INSTALLER INSPECT_EXE
# Needs DISPLAY and WINEPREFIX (wine-session.sh).
set -euo pipefail
zip=$1 installer=$2 inspect=$3
fail() { echo "FAIL $*"; exit 1; }
ok() { echo "ok   $*"; }

listing=$(python3 -c 'import sys, zipfile; print(" ".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$zip")
[ "$listing" = "README.txt tarlina.exe" ] || fail "zip holds: $listing"
ok "zip holds tarlina.exe and README.txt"

# Where Windows puts per-user programs and Start-menu entries, in this prefix.
unix_path() { winepath -u "$(wine cmd /c echo "$1" 2>/dev/null | tr -d '\r')" 2>/dev/null; }
programs=$(unix_path '%LOCALAPPDATA%')/Programs/Tarlina
start_menu=$(unix_path '%APPDATA%')/Microsoft/Windows/Start\ Menu/Programs/Tarlina
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarlina'

installed() {
  [ -f "$programs/tarlina.exe" ] && ls "$start_menu"/*.lnk >/dev/null 2>&1 \
    && wine reg query "$key" /v UninstallString 2>/dev/null | grep -q uninstall.exe
}
wine "$installer" /S
for _ in $(seq 300); do installed && break; sleep 0.2; done
[ -f "$programs/tarlina.exe" ] && [ -f "$programs/README.txt" ] && [ -f "$programs/uninstall.exe" ] \
  || fail "installed files in $programs"
ok "silent install into $programs"
ls "$start_menu"/*.lnk >/dev/null 2>&1 || fail "Start-menu shortcut in $start_menu"
ok "Start-menu shortcut: $(basename "$start_menu"/*.lnk)"
wine reg query "$key" /v UninstallString 2>/dev/null | grep -q uninstall.exe || fail "program-list entry $key"
ok "program-list entry"

# The installed program starts and lays out its board: the first cell's
# name, as the inspect helper reads it, tells a card's four sides.
wine "$programs/tarlina.exe" >/dev/null 2>&1 &
game=$!
name=
for _ in $(seq 200); do
  name=$(wine "$inspect" 2>/dev/null | tr -d '\r' | sed -n 's/^board-name //p' || true)
  case "$name" in *слева*) break ;; esac
  sleep 0.5
done
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
case "$name" in *слева*) ;; *) fail "the installed program did not show its laid-out board: '$name'" ;; esac
ok "the installed program starts and lays out its board: $name"

# The uninstaller runs from a copy of itself and returns at once: wait
# for the files to go.
wine "$programs/uninstall.exe" /S
for _ in $(seq 300); do [ -e "$programs" ] || break; sleep 0.2; done
[ ! -e "$programs" ] || fail "left behind: $(ls -A "$programs")"
[ ! -e "$start_menu" ] || fail "Start-menu folder left behind"
if wine reg query "$key" >/dev/null 2>&1; then fail "program-list entry left behind"; fi
ok "silent uninstall removes program, shortcut and entry"
