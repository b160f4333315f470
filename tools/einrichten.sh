# shellcheck shell=bash
# Shared set-up of the tools: installs what is missing on Debian, then
# configures and builds one build folder. Sourced, not run:
#   source einrichten.sh lauf   what building and running the programs needs
#   source einrichten.sh        that and what the tests need, with the German locale
# Messages and the build's progress go to standard error, so that standard
# output is the program's alone.
set -euo pipefail

wurzel=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
kerne=$(nproc 2>/dev/null || echo 2)
einrichten_fuer="test"
[ "${1:-}" = lauf ] && einrichten_fuer=lauf

# Building and running the library and the chart program: the compiler, the
# build tools, Qt Widgets with the X11 and Wayland platform plugins, and the
# libraries the board links: zlib for its pictures, X11, xkbcommon and
# Wayland for its display-scale query and key names; libpng for the compare
# tool.
pakete_lauf=(g++ make cmake pkg-config zlib1g-dev libpng-dev
             qt6-base-dev qt6-qpa-plugins qt6-wayland
             libx11-dev libxrandr-dev libxkbcommon-dev libxkbcommon-x11-dev libwayland-dev)
# The tests and benchmarks on top: GoogleTest and Google Benchmark, the
# display servers, window manager and input tools of the real-window tests
# (the X Damage library counts a window's frames),
# the German locale, Clang and clang-format, Doxygen for the API reference
# (the package carries it), the Windows cross build (with its zlib) and
# Wine, and for the class checker bubblewrap (its sandbox) and Chromium (its
# HTML report in a real browser).
pakete_test=(libgtest-dev libbenchmark-dev
             libxdamage-dev xvfb xauth xdotool x11-xkb-utils x11-xserver-utils openbox weston locales bubblewrap chromium
             clang clang-format doxygen g++-mingw-w64-x86-64 libz-mingw-w64-dev wine64)

als_root=""
[ "$(id -u)" -ne 0 ] && als_root=sudo

installieren() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "No apt-get here: nothing is installed (the set-up knows Debian 12); what is missing shows below" >&2
    return
  fi
  local fehlend=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
  done
  [ ${#fehlend[@]} -eq 0 ] && return
  echo "Installing ${#fehlend[@]} packages with apt-get, and what they need: ${fehlend[*]}" >&2
  # apt's own lines and progress go to standard error, beside these.
  echo "Updating apt's package lists (apt-get update)" >&2
  $als_root apt-get update >&2
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends)
  umfangZeigen "${apt[@]}" -- "${fehlend[@]}"
  $als_root "${apt[@]}" "${fehlend[@]}" >&2
}

# umfangZeigen APT-GET-INSTALL... -- PACKAGE...: says how many packages the
# installation brings and how much it downloads, as apt plans it.
umfangZeigen() {
  local apt=()
  while [ "$1" != "--" ]; do apt+=("$1"); shift; done
  shift
  local neu laden
  # A simulation's "Inst" lines; the archives to fetch, one a line, the size
  # third.
  neu=$($als_root "${apt[@]}" -s "$@" 2>/dev/null | grep -c '^Inst ' || true)
  # A plan apt cannot make shows when it installs.
  laden=$({ $als_root "${apt[@]}" -qq --print-uris "$@" 2>/dev/null || true; } |
          LC_ALL=C awk '/^'"'"'/ { n++; b += $3 } END { if (b < 1e6) printf "%d packages, %d kB", n, b / 1e3; else printf "%d packages, %.1f MB", n, b / 1e6 }')
  echo "apt-get installs $neu packages; to download: $laden" >&2
}

# bauen DIR [cmake options...] -- [targets...]
# Configures DIR with the preset of its name (build: normal, build-X: X) each
# time, so the preset's settings reach a folder however it was first
# configured; that is quick when nothing changed.
bauen() {
  local ordner=$1; shift
  local optionen=() ziele=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do optionen+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  ziele=("$@")
  local voreinstellung=${ordner##*/}
  voreinstellung=${voreinstellung#build-}
  [ "$voreinstellung" = build ] && voreinstellung=normal
  if [ "$einrichten_fuer" = lauf ]; then
    # A folder test.sh set up keeps its tests; any other gets none, as they
    # need the test packages.
    grep -qs '^ZEICHENPULT_TESTS:[A-Z]*=ON$' "$ordner/CMakeCache.txt" || optionen+=(-DZEICHENPULT_TESTS=OFF)
  fi
  echo "Configuring ${ordner##*/} (cmake --preset $voreinstellung${optionen[*]:+ ${optionen[*]}})" >&2
  cmake -S "$wurzel" --preset "$voreinstellung" "${optionen[@]}" >/dev/null
  echo "Building ${ziele[*]:-everything} in ${ordner##*/}" >&2
  local bau=(cmake --build "$ordner" -j "$kerne")
  [ ${#ziele[@]} -gt 0 ] && bau+=(--target "${ziele[@]}")
  # The progress is shown where a program is built to run; the tests show
  # only the warnings and errors.
  if [ "$einrichten_fuer" = lauf ]; then
    "${bau[@]}" >&2
  else
    "${bau[@]}" >/dev/null
  fi
}

# The German locale most of the users run, for the tests that show a locale's
# effect.
deutschEinrichten() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return
  command -v locale-gen >/dev/null || return 0
  $als_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $als_root tee -a /etc/locale.gen >/dev/null
  $als_root locale-gen >/dev/null
}

if [ "$einrichten_fuer" = lauf ]; then
  installieren "${pakete_lauf[@]}"
else
  installieren "${pakete_lauf[@]}" "${pakete_test[@]}"
  deutschEinrichten
fi
