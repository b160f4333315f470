// A board client that prints what the keys and the pointer tell it, one
// line each, flushed: "Taste A" at a press, "Los A" at a release (not for
// X, which the test types to mark the end of its lines), "Klick x y" at a
// tap; at a press of G also "Gehalten" with the held ones of Left and
// Right, at a press of P "Zeiger x y" with "ueber" and "gedrueckt" as they hold.
#include "zeichenpult/Zeichenpult.h"

#include <iostream>
#include <memory>
#include <string>

namespace {

class Ausgabe : public zeichenpult::TastaturInterface {
public:
  explicit Ausgabe(zeichenpult::Zeichenpult& brett) : brett(brett) {}
  void TasteGedrueckt(const std::string& name) override {
    if (name == "G") {
      std::string zeile = "Gehalten";
      for (const char* taste : {"Left", "Right"})
        if (brett.TasteGehalten(taste)) zeile += std::string(" ") + taste;
      std::cout << zeile << '\n';
    }
    if (name == "P") {
      const zeichenpult::Zeigerstand z = brett.Zeiger();
      std::cout << "Zeiger " << z.x << ' ' << z.y << (z.ueberBild ? " ueber" : "") << (z.gedrueckt ? " gedrueckt" : "")
                << '\n';
    }
    std::cout << "Taste " << name << std::endl;
  }
  void TasteLosgelassen(const std::string& name) override {
    if (name != "X") std::cout << "Los " << name << std::endl;
  }

private:
  zeichenpult::Zeichenpult& brett;
};

}  // namespace

int main() {
  zeichenpult::NewZeichenpult([](zeichenpult::Zeichenpult& brett) {
    brett.NeuesRechteck(10, 20, 30, 40);
    brett.TastaturHinzu(std::make_shared<Ausgabe>(brett));
    brett.KlickHinzu([](std::int64_t x, std::int64_t y) { std::cout << "Klick " << x << ' ' << y << std::endl; });
  });
}
