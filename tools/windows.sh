#!/usr/bin/env bash
# The Windows build, run under Wine: cross-compiles the toolkit-free
# libraries, the Windows platform layer and their tests with MinGW-w64 and
# runs them under wine64 in a fresh prefix, with no display (Wine's user32
# then answers from its built-in screen and US keyboard).
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"

ordner="$wurzel/build-windows"
tests=(zeichenpult/zeichenpult_kern_tests zeichenpult/zeichenpult_brett_tests zeichenpult/plattform/zeichenpult_plattform_tests
       einUndAusgabe/einUndAusgabe_tests)
skala=zeichenpult/plattform/bildschirmskala_zeigen
bauen "$ordner" "-DCMAKE_TOOLCHAIN_FILE=$wurzel/cmake/mingw-w64.cmake" -DZEICHENPULT_NUR_KERN=ON \
  -- "${tests[@]##*/}" "${skala##*/}"

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")
# A fresh prefix per run, and Wine's server socket beside it.
lauf=$(mktemp -d)
mkdir "$lauf/tmp"
export WINEPREFIX=$lauf/prefix TMPDIR=$lauf/tmp WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY QT_SCALE_FACTOR
# A wineserver that outlives the run would keep this prefix's screen.
trap '"$wineserver" -k 2>/dev/null; rm -rf "$lauf"' EXIT
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w

echo "== Windows build under Wine"
ergebnis=0
for t in "${tests[@]}"; do
  "$wine" "$ordner/$t.exe" --gtest_brief=1 </dev/null || ergebnis=1
done
# The scale setting the board writes before its toolkit starts; Wine shows
# an unscaled desktop.
gesetzt=$("$wine" "$ordner/$skala.exe" </dev/null | tr -d '\r')
echo "display scale setting under Wine: $gesetzt"
[ "$gesetzt" = "QT_SCALE_FACTOR=1.000000" ] || ergebnis=1
exit $ergebnis
