#!/bin/sh
# unter_weston.sh [--x11] SCALE COMMAND...: runs COMMAND under a Wayland
# compositor of its own, weston with one output of 1200 x 900 physical pixels
# at the integer SCALE, drawn in memory (pixman) so that weston-screenshooter
# can read it. Headless by
# default; with --x11 weston shows its output in a window at the corner of
# the X server of DISPLAY and takes its pointer and keyboard from there, so
# that xdotool on WESTON_X11_DISPLAY drives real Wayland input. The
# compositor lives in a fresh XDG_RUNTIME_DIR and ends with the command; the
# command sees no DISPLAY, so a toolkit can only show its windows in weston.
set -u
backend=headless-backend.so
if [ "$1" = --x11 ]; then
  backend=x11-backend.so
  shift
fi
skala=$1
shift
laufzeit=$(mktemp -d)  # private (0700), as the runtime folder must be
export XDG_RUNTIME_DIR="$laufzeit"
weston --backend=$backend --use-pixman --scale="$skala" --width=$((1200 / skala)) --height=$((900 / skala)) \
  --socket=zeichenpult --no-config --idle-time=0 --debug --log="$laufzeit/weston.log" &
weston_pid=$!
aufraeumen() {
  kill "$weston_pid" 2>/dev/null
  wait "$weston_pid" 2>/dev/null
  rm -rf "$laufzeit"
}
trap aufraeumen EXIT

i=0
until [ -S "$laufzeit/zeichenpult" ]; do
  i=$((i + 1))
  if [ $i -gt 100 ] || ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "weston did not start:" >&2
    cat "$laufzeit/weston.log" >&2
    exit 1
  fi
  sleep 0.1
done

export WESTON_X11_DISPLAY="${DISPLAY:-}"
unset DISPLAY
export WAYLAND_DISPLAY=zeichenpult WESTON_SKALA="$skala"
timeout 240 "$@"
