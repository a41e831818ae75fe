#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a virtual X display of its own, gone when it ends:
#   scripts/on-xvfb.sh [--screen WxHxD] COMMAND [ARGS...]
# Every test, benchmark and script that needs a display starts it here.
# Xvfb picks a display nobody holds (-displayfd), so runs side by side never
# share one. The command gets DISPLAY, and TARLINA_XVFB set to the same
# display: a harness that finds the two equal knows it is on a display of its
# own and not on somebody's desktop. The exit status is the command's.
set -euo pipefail
screen=1024x768x24
if [ "${1:-}" = --screen ]; then
  screen=${2:?--screen takes WIDTHxHEIGHTxDEPTH}
  shift 2
fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [--screen WxHxD] COMMAND [ARGS...]" >&2
  exit 2
fi
command -v Xvfb >/dev/null || {
  echo "on-xvfb: Xvfb is missing: run scripts/install-deps.sh test" >&2
  exit 1
}

# Xvfb writes its display number, and a newline, to the pipe once it takes
# clients; the script reads it straight away, however long a loaded machine
# makes the start.
fifo=$(mktemp -d "${TMPDIR:-/tmp}/tarlina-xvfb.XXXXXX")
mkfifo "$fifo/number"
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$fifo"
}
trap cleanup EXIT

# Should this script be killed outright, the server goes with it. No reset
# when the last client leaves: a client connecting just then, as a test's
# next program does, would be dropped by the reset and find no display.
setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp \
  3>"$fifo/number" >/dev/null 2>&1 &
xvfb=$!
number=
read -r -t 300 number <"$fifo/number" || true
[ -n "$number" ] || {
  echo "on-xvfb: Xvfb did not start" >&2
  exit 1
}
# Its socket is there before the number is written; a display whose socket
# went missing is no display to run on.
[ -S "/tmp/.X11-unix/X$number" ] || {
  echo "on-xvfb: Xvfb gave display :$number but has no socket /tmp/.X11-unix/X$number" >&2
  exit 1
}

export DISPLAY=:$number TARLINA_XVFB=:$number
# The command runs beside the script, which waits for it, so a TERM or an
# INT sent to the script (a test's timeout, Ctrl+C) reaches the command at
# once and the display goes after it.
"$@" <&0 &
command=$!
trap 'kill -TERM "$command" 2>/dev/null || true' TERM
trap 'kill -INT "$command" 2>/dev/null || true' INT
status=0
wait "$command" || status=$?
while kill -0 "$command" 2>/dev/null; do
  status=0
  wait "$command" || status=$?
done
exit "$status"
