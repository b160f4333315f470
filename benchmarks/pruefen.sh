#!/usr/bin/env bash
# The class checker's time beside the compiles alone: 25 submissions of the
# teachers' page's exercise (its five, five times over) checked by
# zeichenpult-pruefen --jobs N, against the same 26 compiles (the model's
# too) run N at a time by xargs -P, with the same compiler and flags, for N =
# 2 and all cores; each side RUNDEN times, alternating, the medians compared.
#   bash benchmarks/pruefen.sh PROGRAMM PKG_CONFIG_ORDNER [RUNDEN]
set -euo pipefail
programm=$1
export PKG_CONFIG_PATH=$(cd "$2" && pwd)
programm=$(realpath "$programm")
runden=${3:-5}
seite=$(cd "$(dirname "$0")/../docs/pruefen" && pwd)
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
mkdir -p "$arbeit/abgaben" "$arbeit/xargs"
for i in 1 2 3 4 5; do
  for quelle in "$seite"/abgaben/*.cpp; do
    cp "$quelle" "$arbeit/abgaben/$(basename "$quelle" .cpp)$i.cpp"
  done
done
read -r -a flags <<< "$(pkg-config --cflags --libs zeichenpult)"
export CXX_FLAGS="${flags[*]}"

sekunden() {  # BEFEHL...: the wall time in seconds
  local anfang ende
  anfang=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || true
  ende=$(date +%s.%N)
  awk -v a="$anfang" -v e="$ende" 'BEGIN { print e - a }' 
}

uebersetzen() {  # N: the 26 compiles, N at a time
  { echo "$seite/aufgabe/muster.cpp"; ls "$arbeit"/abgaben/*.cpp; } |
    xargs -P "$1" -I{} sh -c 'c++ -std=c++20 -fdiagnostics-color=never -o "$0/$(basename "$1" .cpp)" "$1" $CXX_FLAGS' \
      "$arbeit/xargs" {}
}

median() { sort -n | awk '{ z[NR] = $1 } END { print (NR % 2) ? z[(NR + 1) / 2] : (z[NR / 2] + z[NR / 2 + 1]) / 2 }'; }

echo "25 submissions, $runden runs each, alternating; medians in seconds"
printf '%-8s %10s %10s %8s\n' jobs pruefen xargs ratio
for jobs in 2 "$(nproc)"; do
  pruefen_zeiten=() xargs_zeiten=()
  for ((r = 0; r < runden; ++r)); do
    pruefen_zeiten+=("$(sekunden "$programm" "$seite/aufgabe" "$arbeit/abgaben" --jobs "$jobs")")
    xargs_zeiten+=("$(sekunden uebersetzen "$jobs")")
  done
  p=$(printf '%s\n' "${pruefen_zeiten[@]}" | median)
  x=$(printf '%s\n' "${xargs_zeiten[@]}" | median)
  printf '%-8s %10.2f %10.2f %7.2fx\n' "$jobs" "$p" "$x" "$(awk -v p="$p" -v x="$x" 'BEGIN { print p / x }')"
done
