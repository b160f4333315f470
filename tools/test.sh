#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite in a
# normal build (the real-window tests start their own Xvfb), the Wayland
# window tests (each starts its own weston), the API reference's Doxygen
# check, then the toolkit-free tests under ASan+UBSan and under TSan, the
# window layer under ASan+UBSan, a Clang build, the benchmarks (built, not
# run), and the Windows build under Wine. Each is a section of the closing
# table,
# which ends with the line "N passed, M failed"; the status is 1 when M is not 0.
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"
source "$wurzel/tools/abschnitt.sh"
# ctest reads the presets from the folder it starts in.
cd "$wurzel"

# Without these the real-window tests are left out, and the rest still runs;
# in CI they are never left out, so a missing one fails.
anzeige=(xvfb-run xdotool setxkbmap openbox weston weston-screenshooter)
anzeige_fehlt=()
for programm in "${anzeige[@]}"; do
  command -v "$programm" >/dev/null || anzeige_fehlt+=("$programm")
done
fenstertests=ON
notiz=""
if [ ${#anzeige_fehlt[@]} -gt 0 ] && ! imCI; then
  fenstertests=OFF
  notiz="display tests off: ${anzeige_fehlt[*]} missing"
fi

alleTests() {
  bauen "$wurzel/build" -DZEICHENPULT_FENSTERTESTS=$fenstertests
  ctestLaufen --preset normal -j "$kerne" -LE wayland
}

waylandTests() {
  ctestLaufen --preset normal -j "$kerne" -L wayland
}

# The API reference from the installed headers; Doxygen fails on any
# warning, an undocumented public name among them.
apiReferenz() {
  if bauen "$wurzel/build" -DZEICHENPULT_FENSTERTESTS=$fenstertests -- doku; then
    zaehlen 1 0
  else
    zaehlen 0 1
    return 1
  fi
}

kernAsan() {
  bauen "$wurzel/build-asan"
  ctestLaufen --preset asan -j "$kerne"
}

# The Qt layer's offscreen tests and one real-window session of the chart
# program; only those targets are built.
fensterschichtAsan() {
  local ziele=(qt_tests) fehler=0
  [ $fenstertests = ON ] && ziele+=(stabgrafikfenster_test)
  bauen "$wurzel/build-asan-qt" -DZEICHENPULT_FENSTERTESTS=$fenstertests -- "${ziele[@]}"
  ctestLaufen --preset asan-qt -j "$kerne" -L qt || fehler=1
  if [ $fenstertests = ON ]; then
    ctestLaufen --preset asan-qt -j "$kerne" -R '^stabgrafikfenster_test$' || fehler=1
  fi
  return $fehler
}

kernTsan() {
  bauen "$wurzel/build-tsan"
  ctestLaufen --preset tsan -j "$kerne"
}

# The whole project with Clang, warnings as errors; its toolkit-free tests.
kernClang() {
  bauen "$wurzel/build-clang" -DZEICHENPULT_FENSTERTESTS=$fenstertests
  ctestLaufen --preset clang -j "$kerne" -LE 'qt|fenster|wayland' -E '^(installation|paket|einbetten|pruefseite)$'
}

# The benchmarks as tools/benchmark.sh builds them, not run: their times say
# nothing on a shared machine, but a build that breaks is seen here.
benchmarksBauen() {
  local ziele=(zeichenpult_benchmarks zeichenpult_tasten_benchmark mindestfenster startmessung)
  if bauen "$wurzel/build-bench" -- "${ziele[@]}"; then zaehlen 1 0; else zaehlen 0 1; return 1; fi
}

abschnitt "all tests" --notiz "$notiz" -- alleTests
abschnitt "Wayland window tests (weston)" --braucht "${anzeige[*]}" -- waylandTests
abschnitt "API reference (Doxygen)" --braucht doxygen -- apiReferenz
abschnitt "toolkit-free tests, ASan+UBSan" -- kernAsan
abschnitt "window layer, ASan+UBSan" --notiz "$notiz" -- fensterschichtAsan
abschnitt "toolkit-free tests, TSan" -- kernTsan
abschnitt "toolkit-free tests, Clang" --braucht clang++ -- kernClang
abschnitt "benchmarks built, not run" -- benchmarksBauen
abschnitteAus "$wurzel/tools/windows.sh"
abschnitteSchliessen
