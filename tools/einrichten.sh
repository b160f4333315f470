# Shared set-up of run.sh and test.sh: installs what is missing on Debian,
# then configures and builds one build folder. Sourced, not run.
set -euo pipefail

wurzel=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
kerne=$(nproc 2>/dev/null || echo 2)

pakete=(g++ make cmake pkg-config zlib1g-dev libgtest-dev libbenchmark-dev
        qt6-base-dev qt6-qpa-plugins libpng-dev libx11-dev libxrandr-dev
        libxkbcommon-dev libxkbcommon-x11-dev libwayland-dev
        xvfb xauth xdotool x11-xkb-utils x11-xserver-utils openbox locales
        qt6-wayland weston clang g++-mingw-w64-x86-64 libz-mingw-w64-dev wine64)

installieren() {
  local fehlend=()
  for p in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
  done
  [ ${#fehlend[@]} -eq 0 ] && return
  echo "Installing: ${fehlend[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${fehlend[@]}" >/dev/null
}

# bauen DIR [cmake options...] -- [targets...]
bauen() {
  local ordner=$1; shift
  local optionen=() ziele=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do optionen+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  ziele=("$@")
  if [ ! -f "$ordner/CMakeCache.txt" ]; then
    cmake -S "$wurzel" -B "$ordner" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${optionen[@]}" >/dev/null
  fi
  if [ ${#ziele[@]} -gt 0 ]; then
    cmake --build "$ordner" -j "$kerne" --target "${ziele[@]}" >/dev/null
  else
    cmake --build "$ordner" -j "$kerne" >/dev/null
  fi
}

# The German locale most of the users run, for the tests that show a locale's
# effect.
deutschEinrichten() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
}

installieren
deutschEinrichten
