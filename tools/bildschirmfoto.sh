#!/usr/bin/env bash
# Makes the README's pictures: the column-chart program with a few bars
# typed into its dialog, saved by the board's run without a window, so no
# display is needed and the picture is the same on every machine; and the
# compare tool's difference picture of that chart and one whose third bar
# differs.
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh" lauf
bauen "$wurzel/build" -- stabgrafik zeichenpult-vergleich
chart() {
  printf '1\nNord\n30\n1\nOst\n-12\n1\nSued\n%s\n1\nWest\n18\n0\n' "$1" |
    env -u DISPLAY -u WAYLAND_DISPLAY ZEICHENPULT_OHNE_FENSTER="$2" "$wurzel/build/stabgrafik/stabgrafik" >/dev/null
}
chart 55 "$wurzel/docs/stabgrafik.png"
echo "$wurzel/docs/stabgrafik.png"
anders=$(mktemp --suffix=.png)
trap 'rm -f "$anders"' EXIT
chart 45 "$anders"
"$wurzel/build/vergleich/zeichenpult-vergleich" "$wurzel/docs/stabgrafik.png" "$anders" \
  --diff "$wurzel/docs/vergleich.png" >/dev/null || [ $? -eq 1 ]
echo "$wurzel/docs/vergleich.png"
