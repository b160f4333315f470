// A board client for the tests, one behaviour per argument. Every one first
// draws a rectangle at (10, 20), 30 x 40; main returns 1 when the board says
// the run failed, and says on standard output how the window ended.
//   leer        an empty client function
//   nichts      a function that only draws
//   werfen      throws std::runtime_error("mit Absicht")
//   zahl        throws the int 42
//   schliessen  says "offen" while the window is open, waits for a line on
//               standard input, calls Schliessen and blocks for good
//   schleife    draws until the window is no longer open, then says "zu"
//   bilder      the README's loop, one NaechstesBild a round, on a board
//               that does not change; says "zu" when the loop ended
//   muster      the README's pattern: draws while the window is open, then
//               saves bild.png in the working folder
//   zuSpeichern calls Schliessen, then saves bild.png
//   dauersicherung  saves bild.png over and over while the window is open
//   endungen    saves as bild.jpg, bild and bild.PNG in the working folder,
//               saying each name and whether it worked (1 or 0)
//   lesen       waits for a line on standard input, for good if none comes
//   rechnen     draws for good, never asking whether the window is open
#include "zeichenpult/Zeichenpult.h"

#include <atomic>
#include <chrono>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

std::atomic<bool> schleifeZuEnde{false};

void zeichnen(zeichenpult::Zeichenpult& brett) { brett.NeuesRechteck(10, 20, 30, 40); }

zeichenpult::Zeichenpult::Lauf lauf(const std::string& art) {
  if (art == "leer") return {};
  if (art == "werfen")
    return [](zeichenpult::Zeichenpult& b) {
      zeichnen(b);
      throw std::runtime_error("mit Absicht");
    };
  if (art == "zahl")
    return [](zeichenpult::Zeichenpult& b) {
      zeichnen(b);
      throw 42;
    };
  if (art == "schliessen")
    return [](zeichenpult::Zeichenpult& b) {
      zeichnen(b);
      if (b.Offen()) std::cout << "offen" << std::endl;
      std::string zeile;
      std::getline(std::cin, zeile);
      b.Schliessen();
      std::this_thread::sleep_for(std::chrono::hours(1));
    };
  if (art == "schleife")
    return [](zeichenpult::Zeichenpult& b) {
      while (b.Offen()) {
        b.Abwischen();
        zeichnen(b);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      schleifeZuEnde = true;
    };
  if (art == "bilder")
    return [](zeichenpult::Zeichenpult& b) {
      zeichnen(b);
      while (b.Offen()) b.NaechstesBild();
      schleifeZuEnde = true;
    };
  if (art == "muster")
    return [](zeichenpult::Zeichenpult& b) {
      zeichnen(b);
      while (b.Offen()) {
        b.Abwischen();
        zeichnen(b);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      b.Speichern("bild.png");
    };
  if (art == "dauersicherung")
    return [](zeichenpult::Zeichenpult& b) {
      zeichnen(b);
      b.Speichern("bild.png");
      while (b.Offen()) {
        b.Abwischen();
        zeichnen(b);
        b.Speichern("bild.png");
      }
    };
  if (art == "zuSpeichern")
    return [](zeichenpult::Zeichenpult& b) {
      zeichnen(b);
      b.Schliessen();
      b.Speichern("bild.png");
    };
  if (art == "endungen")
    return [](zeichenpult::Zeichenpult& b) {
      zeichnen(b);
      for (const char* name : {"bild.jpg", "bild", "bild.PNG"})
        std::cout << name << " " << b.Speichern(name) << std::endl;
    };
  if (art == "lesen")
    return [](zeichenpult::Zeichenpult& b) {
      zeichnen(b);
      std::string zeile;
      std::getline(std::cin, zeile);
    };
  if (art == "rechnen")
    return [](zeichenpult::Zeichenpult& b) {
      for (;;) {
        b.Abwischen();
        zeichnen(b);
      }
    };
  return zeichnen;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string art = argc > 1 ? argv[1] : "nichts";
  const auto brett = zeichenpult::NewZeichenpult(lauf(art));
  std::cout << "Offen " << brett->Offen() << std::endl;
  if (art == "schleife" || art == "bilder") {
    for (int i = 0; i < 200 && !schleifeZuEnde; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (schleifeZuEnde) std::cout << "zu" << std::endl;
  }
  return brett->Fehlgeschlagen() ? 1 : 0;
}
