#!/usr/bin/env bash
# Starts the game on a virtual X display and saves a picture of its window.
#   scripts/screenshot.sh [BINARY] [OUTPUT.png] [-- xdotool steps...]
# Anything after -- is run as xdotool commands against the window before the
# picture is taken (for instance: key alt+m).
set -euo pipefail
bin=${1:-build/ui/tarlina}
out=${2:-docs/screenshot.png}
shift $(( $# >= 2 ? 2 : $# )) || true
[ "${1:-}" = "--" ] && shift

display=:$(( 90 + RANDOM % 100 ))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

QT_QPA_PLATFORM=xcb "$bin" &
app=$!
win=""
for _ in $(seq 100); do
  win=$(xdotool search --onlyvisible --name 'Тарлина' 2>/dev/null | head -n 1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "screenshot: the window did not appear" >&2; exit 1; }
sleep 0.5
while [ $# -gt 0 ]; do
  step=$1; shift
  # shellcheck disable=SC2086
  xdotool $step
  sleep 0.3
done
import -window "$win" "$out"
echo "saved $out"
