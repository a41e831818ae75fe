#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the game on a virtual X display and saves a picture of its window.
#   scripts/screenshot.sh [BINARY] [OUTPUT.png] [-- steps...]
# With SHOT_TITLE set, the picture is of the window with that title.
# Anything after -- is a list of steps run before the picture is taken: each
# is an xdotool command line in which WIN stands for the game's window (for
# instance "mousemove --window WIN 30 10 click 1"), or "sleep N".
set -euo pipefail
bin=${1:-build/ui/tarlina}
out=${2:-docs/screenshot.png}
shift $(( $# >= 2 ? 2 : $# )) || true
[ "${1:-}" = "--" ] && shift

# On a display of its own.
if [ "${TARLINA_XVFB:-}" != "${DISPLAY:-none}" ]; then
  exec "$(dirname "$0")/on-xvfb.sh" bash "$0" "$bin" "$out" -- "$@"
fi
app=""
trap 'kill $app 2>/dev/null || true' EXIT

QT_QPA_PLATFORM=xcb "$bin" &
app=$!
win=""
for _ in $(seq 100); do
  # By process, not by the Cyrillic title, so any locale finds it.
  win=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n 1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "screenshot: the window did not appear" >&2; exit 1; }
sleep 0.5
while [ $# -gt 0 ]; do
  step=$1; shift
  case $step in
    sleep\ *) sleep "${step#sleep }" ;;
    # shellcheck disable=SC2086
    *) xdotool ${step//WIN/$win}; sleep 0.3 ;;
  esac
done
if [ -n "${SHOT_TITLE:-}" ]; then
  # Another window of the game's, such as the About window.
  win=$(xdotool search --onlyvisible --name "$SHOT_TITLE" | tail -n 1)
fi
import -window "$win" "$out"
echo "saved $out"
