#!/bin/sh
# Prüft jede Abgabe einer Aufgabe gegen die Musterlösung:
#   sh pruefen.sh MUSTERLOESUNG.cpp ABGABENORDNER
# Jedes Programm wird übersetzt und läuft ohne Fenster mit dem Eingabeskript
# kasten.skript (neben diesem Skript); sein letztes Bild kommt nach bilder/
# und wird mit dem der Musterlösung verglichen. Eine Zeile je Abgabe.
set -u
skript=$(dirname "$0")/kasten.skript
mkdir -p bilder

uebersetzen() {  # QUELLE PROGRAMM
  c++ -std=c++20 -o "$2" "$1" $(pkg-config --cflags --libs zeichenpult) 2>/dev/null
}

laufen() {  # PROGRAMM BILD: ohne Fenster, mit dem Skript, höchstens 10 Sekunden
  rm -f "$2"
  ZEICHENPULT_OHNE_FENSTER=$2 ZEICHENPULT_EINGABE=$skript timeout 10 "$1" </dev/null >/dev/null 2>&1
}

# 1. Das erwartete Bild, aus der Musterlösung
uebersetzen "$1" bilder/muster && laufen bilder/muster bilder/erwartet.png || {
  echo "Musterlösung: kein Bild"
  exit 2
}

# 2. bis 4. Jede Abgabe mit demselben Skript, dann der Bericht des Vergleichs
for quelle in "$2"/*.cpp; do
  name=$(basename "$quelle" .cpp)
  if ! uebersetzen "$quelle" "bilder/$name"; then
    echo "$name: übersetzt nicht"
    continue
  fi
  laufen "bilder/$name" "bilder/$name.png"
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "$name: das Programm endete mit Status $status"
  elif bericht=$(zeichenpult-vergleich bilder/erwartet.png "bilder/$name.png" --diff "bilder/$name-diff.png" 2>&1); then
    echo "$name: bestanden"
  else
    echo "$name: $bericht"
  fi
done
