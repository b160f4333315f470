#!/usr/bin/env bash
# The Windows build, run under Wine: cross-compiles with MinGW-w64 the
# toolkit-free libraries and their tests, the chart program and the demos with
# the native board window (statically linked: no DLL beside them), and runs
# under wine64 in a fresh prefix
#  - the toolkit-free tests, with no display (Wine's user32 then answers from
#    its built-in screen and US keyboard);
#  - the board window's tests in Xvfb, driven from here with real input
#    (tests/wine, built in the normal build);
#  - the Windows package: unpacked, a client built against it and run.
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"

ordner="$wurzel/build-windows"
tests=(zeichenpult/zeichenpult_kern_tests zeichenpult/zeichenpult_brett_tests zeichenpult/plattform/zeichenpult_plattform_tests
       einUndAusgabe/einUndAusgabe_tests)
skala=zeichenpult/plattform/bildschirmskala_zeigen
programme=(stabgrafik/stabgrafik examples/zeichenpult_demo examples/zeichenpult_ziehdemo tests/wine/probekunde)
# A folder from the time when only the toolkit-free code was cross-built.
if grep -qs '^ZEICHENPULT_NUR_KERN:BOOL=ON' "$ordner/CMakeCache.txt"; then rm -rf "$ordner"; fi
# The package is made of what these targets build: cpack need not build all.
bauen "$ordner" "-DCMAKE_TOOLCHAIN_FILE=$wurzel/cmake/mingw-w64.cmake" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
  -- "${tests[@]##*/}" "${skala##*/}" "${programme[@]##*/}"
# The driver of the window tests runs here, on Linux.
bauen "$wurzel/build" -- winefenster_test

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")
# A fresh prefix per run, and Wine's server socket beside it.
lauf=$(mktemp -d)
mkdir "$lauf/tmp"
export WINEPREFIX=$lauf/prefix TMPDIR=$lauf/tmp WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY QT_SCALE_FACTOR
# A wineserver that outlives the run would keep this prefix's screen.
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$lauf"' EXIT
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w

echo "== Windows build under Wine"
ergebnis=0
# Each program within five minutes: one run of the core's tests was seen to
# hang under Wine, once, and a hang must fail the run rather than eat its time.
for t in "${tests[@]}"; do
  timeout 300 "$wine" "$ordner/$t.exe" --gtest_brief=1 </dev/null || ergebnis=1
done
# The scale setting the board writes before its toolkit starts; Wine shows
# an unscaled desktop.
gesetzt=$("$wine" "$ordner/$skala.exe" </dev/null | tr -d '\r')
echo "display scale setting under Wine: $gesetzt"
[ "$gesetzt" = "QT_SCALE_FACTOR=1.000000" ] || ergebnis=1
"$wineserver" -w

echo "== Windows board window under Wine"
# The same prefix on an X server: one wineserver for the whole run, started
# with the display, so no program waits for a fresh one. A screenshot that
# differs stays in the driver's build folder.
fenster=0
ZEICHENPULT_WINE=$wine ZEICHENPULT_WINDOWS_BAU=$ordner QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
  bash -c 'cd "$(dirname "$2")" && "$1" -p && "$2"; status=$?; "$1" -k; exit $status' _ "$wineserver" "$wurzel/build/tests/wine/winefenster_test" \
  </dev/null || fenster=1
if [ $fenster -eq 0 ]; then
  echo "Windows board window under Wine: passed"
else
  echo "Windows board window under Wine: FAILED"
  ergebnis=1
fi

echo "== Windows package"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$ordner/CMakeCache.txt")
if cmake -DBAUORDNER="$ordner" -DQUELLE="$wurzel/tests/installation" -DARBEIT="$ordner/windowspaket" \
  -DVERSION="$version" -DWERKZEUGE="$wurzel/cmake/mingw-w64.cmake" -DWINE="$wine" -P "$wurzel/tests/installation/windowspaket.cmake"; then
  echo "Windows package: passed"
else
  echo "Windows package: FAILED"
  ergebnis=1
fi
exit $ergebnis
