#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks optimised, and runs them, the
# window's side on Qt's offscreen platform unless QT_QPA_PLATFORM names another.
# --xcb runs them on Qt's xcb platform in an X server of their own (Xvfb with
# a 3840 x 2160 screen), where a frame goes to the server as a window's does.
# --json FILE also writes Google Benchmark's JSON to FILE; other arguments go
# to the benchmark program. Then the class checker beside the compiles alone
# (benchmarks/pruefen.sh); --pruefen runs only that.
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"
argumente=()
xcb=""
nur_pruefen=""
while [ $# -gt 0 ]; do
  case $1 in
    --pruefen) nur_pruefen=1; shift ;;
    --json) argumente+=("--benchmark_out=$2" --benchmark_out_format=json); shift 2 ;;
    --xcb) xcb=1; shift ;;
    *) argumente+=("$1"); shift ;;
  esac
done
bauen "$wurzel/build-bench" -- zeichenpult_benchmarks zeichenpult-pruefen pruefen_baum
programm="$wurzel/build-bench/benchmarks/zeichenpult_benchmarks"
if [ -z "$nur_pruefen" ]; then
  if [ -n "$xcb" ]; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 3840x2160x24 -nolisten tcp" "$programm" "${argumente[@]}"
  else
    QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$programm" "${argumente[@]}"
  fi
fi
pkgconfig=$(dirname "$(find "$wurzel/build-bench/pruefen/baum" -name zeichenpult.pc | head -n 1)")
bash "$wurzel/benchmarks/pruefen.sh" "$wurzel/build-bench/pruefen/zeichenpult-pruefen" "$pkgconfig"
