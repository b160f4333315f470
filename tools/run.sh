#!/usr/bin/env bash
# Installs what building and running needs, builds, and starts the
# column-chart program.
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh" lauf
bauen "$wurzel/build" -- stabgrafik
echo "Starting stabgrafik" >&2
exec "$wurzel/build/stabgrafik/stabgrafik" "$@"
