#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks optimised, and runs them, the
# window's side on Qt's offscreen platform unless QT_QPA_PLATFORM names another
# (QT_QPA_PLATFORM=xcb xvfb-run -a ... for X11). --json FILE also writes Google
# Benchmark's JSON to FILE; other arguments go to the benchmark program.
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"
argumente=()
while [ $# -gt 0 ]; do
  case $1 in
    --json) argumente+=("--benchmark_out=$2" --benchmark_out_format=json); shift 2 ;;
    *) argumente+=("$1"); shift ;;
  esac
done
bauen "$wurzel/build-bench" -- zeichenpult_benchmarks
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec "$wurzel/build-bench/benchmarks/zeichenpult_benchmarks" "${argumente[@]}"
