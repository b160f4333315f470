// A client whose picture follows only its input and the clock: a box that
// the Right and Left keys move by 10 columns, a box to drag, a line that
// counts the grabs and taps of that box and the keys, and a block that walks
// one column a frame. When the window closes (or the run without a window
// ends) it saves its picture to the file named by its first argument.
#include "zeichenpult/Zeichenpult.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace {

std::atomic<int> tastenweg{0};
std::atomic<int> klicks{0};
std::atomic<int> tasten{0};

class Tasten : public zeichenpult::TastaturInterface {
public:
  void TasteGedrueckt(const std::string& name) override {
    ++tasten;
    if (name == "Right") ++tastenweg;
    if (name == "Left") --tastenweg;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const std::string bild = argc > 1 ? argv[1] : "";
  zeichenpult::NewZeichenpult([bild](zeichenpult::Zeichenpult& brett) {
    const auto tastenkasten = zeichenpult::NewRechteck(20, 20, 30, 30);
    const auto laeufer = zeichenpult::NewRechteckflaeche(10, 470, 3, 3);
    const auto stand = zeichenpult::NewText(20, 440, "");
    brett.Hinzu(tastenkasten);
    brett.Hinzu(laeufer);
    brett.Hinzu(stand);
    const auto empfaenger = std::make_shared<zeichenpult::Funktionsempfaenger>(
        [](const std::string&, std::int64_t, std::int64_t) {
          ++klicks;
          return true;
        },
        nullptr, nullptr);
    brett.VerschiebbarHinzu(
        zeichenpult::NewVerschiebbar(zeichenpult::NewRechteckflaeche(100, 150, 60, 40), "Kasten", empfaenger));
    brett.TastaturHinzu(std::make_shared<Tasten>());
    while (brett.Offen()) {
      // The frame from the clock, so that a frame drawn late still counts.
      const std::int64_t takt = (brett.Zeit() + 8) * 60 / 1000;
      laeufer->SetX(10 + takt % 380);
      tastenkasten->SetX(20 + 10 * tastenweg);
      stand->SetInhalt("Klicks " + std::to_string(klicks) + " Tasten " + std::to_string(tasten));
      brett.NeuZeichen();
      brett.NaechstesBild();
    }
    if (!bild.empty()) brett.Speichern(bild);
  });
}
