#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/on-xvfb.sh when its server goes wrong: it returns, and says why.
#   on_xvfb_test.sh ON_XVFB
# Each case runs the script under `timeout`, so a hang fails with a message
# instead of holding the run; none of them asserts how long anything took.
set -uo pipefail
on_xvfb=${1:?usage: $0 ON_XVFB}
work=$(mktemp -d "${TMPDIR:-/tmp}/tarlina-on-xvfb-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# A stand-in Xvfb, first on PATH, killed during its start-up before it
# gives a display number.
mkdir "$work/killed"
printf '#!/bin/sh\nkill -KILL $$\n' >"$work/killed/Xvfb"
chmod +x "$work/killed/Xvfb"

# name | PATH first | the command, run with the server's pid in $XVFB_PID |
# the script's exit status | what it must say on stderr
cases=(
  "killed during its start-up|$work/killed|touch $work/ran|1|Xvfb was killed by signal 9 during its start-up"
  "stopped while the command runs||kill -STOP \$XVFB_PID|0|Xvfb did not end on TERM within 10 s: killed"
  "killed while the command runs||kill -KILL \$XVFB_PID; exit 3|3|"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name first command want said <<<"$row"
  rm -f "$work/ran" "$work/pid"
  before=$failures
  # The command finds its server as the script's child.
  script="XVFB_PID=\$(pgrep -P \$PPID -x Xvfb); echo \$XVFB_PID >$work/pid; $command"
  status=0
  PATH=${first:+$first:}$PATH timeout 60 "$on_xvfb" bash -c "$script" 2>"$work/stderr" || status=$?
  if [ $status -eq 124 ]; then
    fail "$name: on-xvfb.sh did not return within 60 s: $(tr '\n' ' ' <"$work/stderr")"
    continue
  fi
  [ $status -eq "$want" ] || fail "$name: exit status $status, not $want: $(tr '\n' ' ' <"$work/stderr")"
  [ -z "$said" ] || grep -qF "$said" "$work/stderr" || fail "$name: no \"$said\" on stderr: $(tr '\n' ' ' <"$work/stderr")"
  if [ -n "$first" ]; then
    [ ! -e "$work/ran" ] || fail "$name: the command ran without a display"
  elif [ -s "$work/pid" ] && kill -0 "$(cat "$work/pid")" 2>/dev/null; then
    fail "$name: Xvfb $(cat "$work/pid") is still there"
    kill -KILL "$(cat "$work/pid")" 2>/dev/null
  fi
  [ $failures -gt "$before" ] || echo "ok   $name"
done
echo "$failures failure(s)"
[ $failures -eq 0 ]
