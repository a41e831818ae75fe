#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every benchmark of a build folder made with TARLINA_BENCHMARKS=ON:
# the engine benchmarks, then start-up time and memory against a bare Qt
# window, on Qt's offscreen platform and on a virtual X server.
set -euo pipefail
build=${1:-build-bench}
runs=${STARTUP_RUNS:-30}

"$build/bench/bench_engine" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo
echo "Start-up, median of $runs interleaved runs each, offscreen:"
QT_QPA_PLATFORM=offscreen "$build/bench/startup_bench" "$runs" "$build/bench/bare_window" "$build/bench/tarlina_probed"

# Xvfb picks a free display and writes its number once it is ready.
numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$numberfile"' EXIT
for _ in $(seq 100); do [ -s "$numberfile" ] && break; sleep 0.1; done
display=:$(head -n1 "$numberfile")
echo
echo "Start-up, median of $runs interleaved runs each, on Xvfb:"
DISPLAY=$display QT_QPA_PLATFORM=xcb "$build/bench/startup_bench" "$runs" "$build/bench/bare_window" "$build/bench/tarlina_probed"
