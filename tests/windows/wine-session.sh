#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command in a Windows session of its own: a virtual X display and
# a fresh Wine prefix in a temporary folder, both gone afterwards. The
# display is 1440 x 900: room for the window at twice its size, not three.
#   wine-session.sh COMMAND [ARGS...]
set -euo pipefail
if [ "${TARLINA_XVFB:-}" != "${DISPLAY:-none}" ]; then
  exec "$(dirname "$0")/../../scripts/on-xvfb.sh" --screen 1440x900x24 bash "$0" "$@"
fi
session=$(mktemp -d "${TMPDIR:-/tmp}/tarlina-wine.XXXXXX")
cleanup() {
  exec 7>&- || true
  WINEPREFIX=$session/prefix wineserver -k 2>/dev/null || true
  rm -rf "$session"
}
trap cleanup EXIT

# Windows names its files in Unicode; Wine writes them to the Linux file
# system in the locale's encoding, so in a C or other non-UTF-8 locale a
# Cyrillic name (the Start-menu shortcut's) would not come out as UTF-8.
# The session is a Windows machine of its own: it always gets UTF-8.
case "${LC_ALL:-${LC_CTYPE:-${LANG:-}}}" in
  *UTF-8* | *utf8*) ;;
  *) export LC_ALL=C.UTF-8 ;;
esac
export WINEPREFIX=$session/prefix WINEARCH=win64 WINEDEBUG=-all
# No Mono and no Gecko: nothing here needs them, and they would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
echo "wine-session: preparing a Wine prefix on display $DISPLAY"
timeout 600 wine wineboot -i </dev/null >/dev/null 2>&1
timeout 600 wineserver -w
# One server for the whole session, Wine's services and its desktop
# process under it, all started here with no pipe of anyone's. Every Wine
# process keeps the stderr of whoever started it: started by a test's first
# program they would keep that test's (or ctest's) output pipe open and its
# reader waiting. The desktop process (explorer /desktop) ends a moment
# after the last program on the desktop; a console program that waits for
# the session's end stays on it, so the desktop lasts as long as the
# session, and the first window a test opens finds it there.
wineserver -p </dev/null >/dev/null 2>&1
timeout 600 wine wineboot </dev/null >/dev/null 2>&1
mkfifo "$session/keep"
wine cmd.exe /c "set /p end=" <"$session/keep" >/dev/null 2>&1 &
exec 7>"$session/keep"
timeout 600 wine rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1
export TARLINA_WINE_SESSION=$WINEPREFIX
"$@" 7>&-
