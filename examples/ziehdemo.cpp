// A client with things to drag: two rectangles and two texts that the mouse
// can grab, move and drop, and a printout of everything the board reports,
// one line each: "MitMausAngeklickt Kasten 40 60", "Taste A".
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Text.h"
#include "zeichenpult/Zeichenpult.h"

#include <iostream>
#include <memory>
#include <string>

namespace {

// One receiver serves every entry; the name tells them apart. Its callbacks
// get the figure's position, not the pointer's. Each one answers true, so
// every grab, step and drop is granted.
class Ausgabe : public zeichenpult::MausInterface {
public:
  bool MitMausAngeklickt(const std::string& name, std::int64_t x, std::int64_t y) override {
    return melde("MitMausAngeklickt", name, x, y);
  }
  bool MitMausLosgelassen(const std::string& name, std::int64_t x, std::int64_t y) override {
    return melde("MitMausLosgelassen", name, x, y);
  }
  bool MitMausVerschoben(const std::string& name, std::int64_t x, std::int64_t y) override {
    return melde("MitMausVerschoben", name, x, y);
  }

private:
  static bool melde(const char* was, const std::string& name, std::int64_t x, std::int64_t y) {
    std::cout << was << ' ' << name << ' ' << x << ' ' << y << std::endl;  // flushed: a reader sees it at once
    return true;
  }
};

class Tastenausgabe : public zeichenpult::TastaturInterface {
public:
  void TasteGedrueckt(const std::string& name) override { std::cout << "Taste " << name << std::endl; }
};

void einrichten(zeichenpult::Zeichenpult& brett) {
  const auto ausgabe = std::make_shared<Ausgabe>();
  // Registering an entry draws its figure. Adding the figure with NeuesRechteck
  // or NeuerText as well would draw it a second time, and that copy would stay
  // behind when the entry is moved.
  const auto ziehbar = [&](std::shared_ptr<zeichenpult::Geo> figur, std::string name) {
    brett.VerschiebbarHinzu(std::make_shared<zeichenpult::Verschiebbar>(
        zeichenpult::Verschiebbar{std::move(figur), std::move(name), ausgabe}));
  };
  ziehbar(zeichenpult::NewRechteck(40, 60, 120, 80), "Kasten");
  ziehbar(zeichenpult::NewRechteck(220, 300, 140, 30), "Balken");
  ziehbar(zeichenpult::NewText(60, 250, "Zieh mich!"), "Gruss");
  ziehbar(zeichenpult::NewText(230, 420, "Ich auch"), "Hinweis");
  brett.TastaturHinzu(std::make_shared<Tastenausgabe>());
}

}  // namespace

int main() { zeichenpult::NewZeichenpult(einrichten); }
