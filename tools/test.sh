#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite in a
# normal build (the real-window tests start their own Xvfb), the Wayland
# window tests (each starts its own weston), then the toolkit-free tests under
# ASan+UBSan and under TSan, the window layer under ASan+UBSan, a Clang build,
# and the Windows build under Wine.
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"

ergebnis=0
pruefen() {
  local name=$1 ordner=$2
  shift 2
  echo "== $name"
  ctest --test-dir "$ordner" -j "$kerne" --output-on-failure --timeout 300 "$@" </dev/null || ergebnis=1
}

bauen "$wurzel/build"
pruefen "all tests" "$wurzel/build" -LE wayland
pruefen "Wayland window tests (weston)" "$wurzel/build" -L wayland

san="-O1 -g -fno-omit-frame-pointer"
bauen "$wurzel/build-asan" -DZEICHENPULT_NUR_KERN=ON "-DCMAKE_CXX_FLAGS=$san -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 pruefen "toolkit-free tests, ASan+UBSan" "$wurzel/build-asan"

# The window layer under ASan+UBSan: the Qt layer's offscreen tests and one
# real-window session of the chart program. Only those targets are built;
# the leaks that Qt and the system libraries keep until exit are suppressed.
bauen "$wurzel/build-asan-qt" "-DCMAKE_CXX_FLAGS=$san -fsanitize=address,undefined -fno-sanitize-recover=all" \
  -- qt_tests stabgrafikfenster_test
echo "== window layer, ASan+UBSan"
for auswahl in "-L qt" "-R ^stabgrafikfenster_test$"; do
  # shellcheck disable=SC2086 # the selection is two words
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$wurzel/tools/lsan-qt.supp" UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$wurzel/build-asan-qt" $auswahl -j "$kerne" --output-on-failure --timeout 300 </dev/null ||
    ergebnis=1
done

bauen "$wurzel/build-tsan" -DZEICHENPULT_NUR_KERN=ON "-DCMAKE_CXX_FLAGS=$san -fsanitize=thread"
TSAN_OPTIONS=halt_on_error=1 pruefen "toolkit-free tests, TSan" "$wurzel/build-tsan"

# The whole project with Clang, warnings as errors; its toolkit-free tests.
bauen "$wurzel/build-clang" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-Werror
pruefen "toolkit-free tests, Clang" "$wurzel/build-clang" -LE 'qt|fenster|wayland' -E '^(installation|paket|einbetten)$'

"$wurzel/tools/windows.sh" || ergebnis=1

exit $ergebnis
