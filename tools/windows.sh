#!/usr/bin/env bash
# The Windows build, run under Wine: cross-compiles the toolkit-free
# libraries, the Windows platform layer and their tests with MinGW-w64 and
# runs them under wine64 in a fresh prefix, with no display (Wine's user32
# then answers from its built-in screen and US keyboard). Its section joins
# test.sh's table, or makes a table of its own when run alone.
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"
source "$wurzel/tools/abschnitt.sh"

ordner="$wurzel/build-windows"
tests=(zeichenpult/zeichenpult_kern_tests zeichenpult/zeichenpult_brett_tests zeichenpult/plattform/zeichenpult_plattform_tests
       einUndAusgabe/einUndAusgabe_tests)
skala=zeichenpult/plattform/bildschirmskala_zeigen
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")

# A fresh prefix for this section, and Wine's server socket beside it; both
# go when the section's subshell ends.
weinVorbereiten() {
  lauf=$(mktemp -d)
  mkdir "$lauf/tmp"
  export WINEPREFIX=$lauf/prefix TMPDIR=$lauf/tmp WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  unset DISPLAY WAYLAND_DISPLAY QT_SCALE_FACTOR
  # A wineserver that outlives the run would keep this prefix's screen.
  trap '"$wineserver" -k 2>/dev/null; rm -rf "$lauf"' EXIT
  "$wine" wineboot --init >/dev/null 2>&1
  "$wineserver" -w
}

windowsTests() {
  bauen "$ordner" -- "${tests[@]##*/}" "${skala##*/}"
  weinVorbereiten
  local fehler=0 t gesetzt
  for t in "${tests[@]}"; do
    testprogrammLaufen "$wine" "$ordner/$t.exe" --gtest_brief=1 || fehler=1
  done
  # The scale setting the board writes before its toolkit starts; Wine shows
  # an unscaled desktop.
  gesetzt=$("$wine" "$ordner/$skala.exe" </dev/null | tr -d '\r')
  echo "display scale setting under Wine: $gesetzt"
  if [ "$gesetzt" = "QT_SCALE_FACTOR=1.000000" ]; then zaehlen 1 0; else zaehlen 0 1; fehler=1; fi
  return $fehler
}

abschnitt "Windows build under Wine" --braucht "x86_64-w64-mingw32-g++-posix $wine" -- windowsTests
abschnitteSchliessen
