#!/usr/bin/env bash
# The Windows build, run under Wine: cross-compiles with MinGW-w64 the
# toolkit-free libraries and their tests, the chart program and the demos with
# the native board window (statically linked: no DLL beside them) and the
# picture compare tool, and runs under wine64, each section in a fresh prefix,
#  - the toolkit-free tests and the compare tool's, with no display (Wine's
#    user32 then answers from its built-in screen and US keyboard, its
#    windowscodecs reads and writes the PNGs);
#  - the board window's tests in Xvfb, driven from here with real input
#    (tests/wine, built in the normal build);
#  - the Windows package: unpacked, a client built against it both ways
#    with a toolchain that adds nothing, its imports checked, and run.
# Its sections join test.sh's table, or make a table of their own when run alone.
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"
source "$wurzel/tools/abschnitt.sh"

ordner="$wurzel/build-windows"
tests=(zeichenpult/zeichenpult_kern_tests zeichenpult/zeichenpult_brett_tests zeichenpult/plattform/zeichenpult_plattform_tests
       einUndAusgabe/einUndAusgabe_tests vergleich/bildvergleich_tests pruefen/pruefen_tests
       pruefen/pruefen_sandkasten_tests)
skala=zeichenpult/plattform/bildschirmskala_zeigen
# The package holds the chart program, the compare tool and every example.
programme=(stabgrafik/stabgrafik examples/zeichenpult_demo examples/zeichenpult_ziehdemo examples/zeichenpult_spiel
           examples/zeichenpult_zeichnung examples/zeichenpult_uhr tests/wine/probekunde
           tests/wine/haltekunde tests/wine/aufnahmekunde tests/wine/zweibretter tests/wine/modusende
           tests/wine/ballkunde vergleich/zeichenpult-vergleich pruefen/zeichenpult-pruefen)
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")

# A fresh prefix for this section, and Wine's server socket beside it; both
# go when the section's subshell ends.
weinVorbereiten() {
  lauf=$(mktemp -d)
  mkdir "$lauf/tmp"
  export WINEPREFIX=$lauf/prefix TMPDIR=$lauf/tmp WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  unset DISPLAY WAYLAND_DISPLAY QT_SCALE_FACTOR
  # A wineserver that outlives the run would keep this prefix's screen; one
  # that has ended already is no failure.
  trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$lauf"' EXIT
  "$wine" wineboot --init >/dev/null 2>&1
  "$wineserver" -w
}

# Wine's server now and then drops a program ("wine client error: recvmsg:
# Connection reset by peer"), which says nothing of the program's tests: it
# then runs once more, the first run's output going to standard error, so
# that only the second run counts.
nochmalBeiWeinfehler() {
  local ausgabe status
  ausgabe=$(mktemp)
  "$@" >"$ausgabe" 2>&1
  status=$?
  if [ $status -ne 0 ] && grep -q '^wine client error' "$ausgabe"; then
    cat "$ausgabe" >&2
    echo "Wine's server dropped the program (status $status), once more: $*" >&2
    rm -f "$ausgabe"
    "$@"
    return
  fi
  cat "$ausgabe"
  rm -f "$ausgabe"
  return $status
}

windowsTests() {
  bauen "$ordner" -- "${tests[@]##*/}" "${skala##*/}"
  weinVorbereiten
  local fehler=0 t gesetzt
  # Each program within five minutes: a test of the core was seen to hang
  # under Wine now and then, and a hang must fail the run, not eat its time.
  for t in "${tests[@]}"; do
    testprogrammLaufen nochmalBeiWeinfehler timeout 300 "$wine" "$ordner/$t.exe" --gtest_brief=1 || fehler=1
  done
  # The scale setting the board writes before its toolkit starts; Wine shows
  # an unscaled desktop.
  gesetzt=$("$wine" "$ordner/$skala.exe" </dev/null | tr -d '\r')
  echo "display scale setting under Wine: $gesetzt"
  if [ "$gesetzt" = "QT_SCALE_FACTOR=1.000000" ]; then zaehlen 1 0; else zaehlen 0 1; fehler=1; fi
  return $fehler
}

# The programs' windows in Xvfb. One wineserver for the whole run, started
# with the display, so no program waits for a fresh one; the driver runs in
# its build folder, where a screenshot that differs stays.
fensterTests() {
  bauen "$ordner" -- "${programme[@]##*/}"
  bauen "$wurzel/build" -- winefenster_test
  # The demo once more, built with the README's pkg-config line against the
  # installed tree: its window must look as the CMake-built one does.
  cmake --install "$ordner" --prefix "$ordner/installiert" >/dev/null
  mkdir -p "$ordner/pkgkunde"
  local schalter
  schalter=$(PKG_CONFIG_PATH="$ordner/installiert/lib/pkgconfig" PKG_CONFIG_LIBDIR=/usr/x86_64-w64-mingw32/lib/pkgconfig \
             pkg-config --cflags --libs zeichenpult)
  # shellcheck disable=SC2086  # the flags are words
  x86_64-w64-mingw32-g++-posix -std=c++20 "$wurzel/examples/demo.cpp" -o "$ordner/pkgkunde/demo.exe" $schalter
  weinVorbereiten
  local treiber="$wurzel/build/tests/wine/winefenster_test"
  export ZEICHENPULT_WINE=$wine ZEICHENPULT_WINDOWS_BAU=$ordner QT_QPA_PLATFORM=xcb
  testprogrammLaufen xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
    bash -c 'cd "$(dirname "$2")" && "$1" -p && "$2"; status=$?; "$1" -k; exit $status' _ "$wineserver" "$treiber"
}

# The package is made of what the programs' targets build: cpack need not
# build all.
paketTest() {
  bauen "$ordner" -- "${programme[@]##*/}"
  weinVorbereiten
  local version
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$ordner/CMakeCache.txt")
  if cmake -DBAUORDNER="$ordner" -DQUELLE="$wurzel/tests/installation" -DARBEIT="$ordner/windowspaket" \
    -DVERSION="$version" -DWINE="$wine" \
    -P "$wurzel/tests/installation/windowspaket.cmake"; then
    zaehlen 1 0
  else
    zaehlen 0 1
    return 1
  fi
}

abschnitt "Windows build under Wine" --braucht "x86_64-w64-mingw32-g++-posix $wine" -- windowsTests
abschnitt "Windows board window under Wine" --braucht "x86_64-w64-mingw32-g++-posix $wine xvfb-run xdotool script pkg-config" -- fensterTests
abschnitt "Windows package" --braucht "x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-objdump $wine pkg-config" -- paketTest
abschnitteSchliessen
