#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite in a
# normal build (the real-window tests start their own Xvfb), then the
# toolkit-free tests under ASan+UBSan and under TSan.
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"

ergebnis=0
pruefen() {
  local name=$1 ordner=$2
  echo "== $name"
  ctest --test-dir "$ordner" -j "$kerne" --output-on-failure --timeout 300 </dev/null || ergebnis=1
}

bauen "$wurzel/build"
pruefen "all tests" "$wurzel/build"

san="-O1 -g -fno-omit-frame-pointer"
bauen "$wurzel/build-asan" -DZEICHENPULT_NUR_KERN=ON "-DCMAKE_CXX_FLAGS=$san -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 pruefen "toolkit-free tests, ASan+UBSan" "$wurzel/build-asan"

bauen "$wurzel/build-tsan" -DZEICHENPULT_NUR_KERN=ON "-DCMAKE_CXX_FLAGS=$san -fsanitize=thread"
TSAN_OPTIONS=halt_on_error=1 pruefen "toolkit-free tests, TSan" "$wurzel/build-tsan"

exit $ergebnis
