#!/usr/bin/env bash
# Runs every benchmark of a build folder made with TARLINA_BENCHMARKS=ON.
set -euo pipefail
build=${1:-build-bench}
"$build/bench/bench_engine" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
