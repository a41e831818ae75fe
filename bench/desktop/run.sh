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

echo
echo "Start-up, median of $runs interleaved runs each, on Xvfb:"
QT_QPA_PLATFORM=xcb "$(dirname "$0")/../../scripts/on-xvfb.sh" \
  "$build/bench/startup_bench" "$runs" "$build/bench/bare_window" "$build/bench/tarlina_probed"
