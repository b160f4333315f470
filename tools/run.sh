#!/usr/bin/env bash
# Installs what is missing, builds, and starts the column-chart program.
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"
bauen "$wurzel/build" -- stabgrafik
exec "$wurzel/build/stabgrafik/stabgrafik" "$@"
