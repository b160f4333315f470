#!/usr/bin/env bash
# Makes the README's picture of the column-chart program: a few bars typed
# into its dialog, saved by the board's run without a window, so no display
# is needed and the picture is the same on every machine.
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh" lauf
bauen "$wurzel/build" -- stabgrafik
printf '1\nNord\n30\n1\nOst\n-12\n1\nSued\n55\n1\nWest\n18\n0\n' |
  env -u DISPLAY -u WAYLAND_DISPLAY ZEICHENPULT_OHNE_FENSTER="$wurzel/docs/stabgrafik.png" \
    "$wurzel/build/stabgrafik/stabgrafik" >/dev/null
echo "$wurzel/docs/stabgrafik.png"
