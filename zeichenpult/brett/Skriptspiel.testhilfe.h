#pragma once

#include "zeichenpult/Zeichenpult.h"

#include <memory>
#include <string>

namespace zeichenpult::test {

// A small game for scripted runs: a box at (50, 100), 20 x 20, that Left and
// Right move by 10 pixels a press and that moves up a pixel a frame while Up
// is held; a filled box at (200, 200), 30 x 30, that the pointer drags; a
// point at (n, 400) after the n-th frame. It runs one NaechstesBild a frame
// while the board is open and writes a line "n name" for every key press
// and "n -name" for every release, n the frames so far.
class Skriptspiel {
public:
  void operator()(Zeichenpult& brett) {
    brett.Hinzu(kiste);
    brett.Hinzu(punkt);
    brett.VerschiebbarHinzu(NewVerschiebbar(ziehkiste, "Kiste", NewEmpfaenger()));
    brett.TastaturHinzu(std::make_shared<Hoerer>(*this));
    while (brett.Offen()) {
      punkt->SetX(bilder);
      if (brett.TasteGehalten("Up")) kiste->SetY(kiste->GetY() - 1);
      brett.NeuZeichen();
      brett.NaechstesBild();
      ++bilder;
    }
  }

private:
  struct Hoerer : TastaturInterface {
    explicit Hoerer(Skriptspiel& spiel) : spiel(spiel) {}
    void TasteGedrueckt(const std::string& name) override {
      spiel.protokoll += std::to_string(spiel.bilder) + " " + name + "\n";
      if (name == "Left") spiel.kiste->SetX(spiel.kiste->GetX() - 10);
      if (name == "Right") spiel.kiste->SetX(spiel.kiste->GetX() + 10);
    }
    void TasteLosgelassen(const std::string& name) override {
      spiel.protokoll += std::to_string(spiel.bilder) + " -" + name + "\n";
    }
    Skriptspiel& spiel;
  };

public:
  const std::shared_ptr<Rechteck> kiste = NewRechteck(50, 100, 20, 20);
  const std::shared_ptr<Rechteckflaeche> ziehkiste = NewRechteckflaeche(200, 200, 30, 30);
  const std::shared_ptr<Punkt> punkt = std::make_shared<Punkt>(0, 400);
  std::string protokoll;  // what the keys did
  long bilder = 0;        // frames so far
};

}  // namespace zeichenpult::test
