#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs scripted spreads (the spread-control suite: both modes, switching
# mid-spread, restarts) under valgrind's memcheck. Fails on any memory error
# and on any block that is definitely lost.
#   scripts/memcheck.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
QT_QPA_PLATFORM=offscreen valgrind --quiet --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --error-exitcode=3 --num-callers=30 \
  "$build/tests/test_spread_control" >"$log" 2>&1 || status=$?
grep -E '^(PASS|FAIL|Totals)' "$log" || true
if [ "$status" -ne 0 ]; then
  cat "$log"
  echo "memcheck: failed (status $status)"
  exit 1
fi
echo "memcheck: no memory errors, nothing definitely lost"
