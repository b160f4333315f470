#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks optimised, and runs them.
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"
bauen "$wurzel/build-bench" -DCMAKE_BUILD_TYPE=Release -DZEICHENPULT_NUR_KERN=ON -DZEICHENPULT_BENCHMARKS=ON -- zeichenpult_benchmarks
exec "$wurzel/build-bench/benchmarks/zeichenpult_benchmarks" "$@"
