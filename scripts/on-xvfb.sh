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
# Opened both ways here first: opening one end of a pipe alone waits for
# the other end, and a server gone before it opened its end would leave
# that wait with no end.
exec 4<>"$fifo/number"
xvfb=

# Whether the server has ended: no process, or one that is only a zombie.
xvfb_ended() {
  local state=
  read -r _ _ state _ 2>/dev/null <"/proc/$xvfb/stat" || return 0
  [ "$state" = Z ]
}

# TERM, then up to 10 s for the server to end, then KILL, which also ends a
# stopped or hung one: the clean-up never waits on a server that cannot
# end, and the wait at the end is for one that has.
stop_xvfb() {
  kill -TERM "$xvfb" 2>/dev/null || true
  local tries=100
  while [ $tries -gt 0 ] && ! xvfb_ended; do
    sleep 0.1
    tries=$((tries - 1))
  done
  if ! xvfb_ended; then
    echo "on-xvfb: Xvfb did not end on TERM within 10 s: killed" >&2
    kill -KILL "$xvfb" 2>/dev/null || true
  fi
  wait "$xvfb" 2>/dev/null || true
}

cleanup() {
  [ -z "$xvfb" ] || stop_xvfb
  rm -rf "$fifo"
}
trap cleanup EXIT

# Should this script be killed outright, the server goes with it. No reset
# when the last client leaves: a client connecting just then, as a test's
# next program does, would be dropped by the reset and find no display.
# The server gets only the pipe's writing end, not the script's own.
setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp \
  3>"$fifo/number" 4<&- >/dev/null 2>&1 &
xvfb=$!
# The number, read a second at a time so that a server that ended before
# giving it is seen at once and said, with how it ended.
number=
waited=0
until read -r -t 1 number <&4; do
  number=
  if xvfb_ended; then
    status=0
    wait "$xvfb" || status=$?
    xvfb=
    if [ $status -gt 128 ]; then
      echo "on-xvfb: Xvfb was killed by signal $((status - 128)) during its start-up" >&2
    else
      echo "on-xvfb: Xvfb exited with status $status during its start-up" >&2
    fi
    exit 1
  fi
  waited=$((waited + 1))
  [ $waited -lt 300 ] || {
    echo "on-xvfb: Xvfb did not start within 300 s" >&2
    exit 1
  }
done
exec 4<&-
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
