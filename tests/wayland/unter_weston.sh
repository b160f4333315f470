#!/bin/sh
# unter_weston.sh SCALE COMMAND...: runs COMMAND under a Wayland compositor of
# its own, weston's headless backend with one output at the integer SCALE,
# drawn in memory (pixman) so that weston-screenshooter can read it. The
# compositor lives in a fresh XDG_RUNTIME_DIR and ends with the command; X11
# is out of reach (no DISPLAY), so a toolkit can only show its windows here.
set -u
skala=$1
shift
laufzeit=$(mktemp -d)  # private (0700), as the runtime folder must be
export XDG_RUNTIME_DIR="$laufzeit"
weston --backend=headless-backend.so --use-pixman --scale="$skala" --width=1024 --height=768 \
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

unset DISPLAY
export WAYLAND_DISPLAY=zeichenpult WESTON_SKALA="$skala"
timeout 240 "$@"
