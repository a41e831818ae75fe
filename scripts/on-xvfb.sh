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

numberfile=$(mktemp "${TMPDIR:-/tmp}/tarlina-xvfb.XXXXXX")
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -f "$numberfile"
}
trap cleanup EXIT

# Should this script be killed outright, the server goes with it.
setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp \
  3>"$numberfile" >/dev/null 2>&1 &
xvfb=$!
# The number comes with its newline once the server takes clients.
for _ in $(seq 300); do
  [ "$(wc -l <"$numberfile")" -ge 1 ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
number=$(head -n 1 "$numberfile")
[ -n "$number" ] || {
  echo "on-xvfb: Xvfb did not start" >&2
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
