/*
 * Replays short runs of window events on a fresh Hintergrundfokus and checks which focus the
 * activation after them returns. The helpers weg, druck and zurueck each build one event as a
 * function, so a table row reads as a sequence that the loop runs in order.
 */
#include "zeichenpult/intern/eingabe/Hintergrundfokus.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zeichenpult {
namespace {

// A run of window events, and where the focus goes at each activation.
struct Fall {
  const char* name;
  std::vector<std::function<void(Hintergrundfokus&)>> vorher;  // before the activation asked
  Fokus danach;
};

constexpr Fokus bild = Fokus::Bild, nichts = Fokus::Nichts, feld = Fokus::Zoomfeld;

// Captures f by value, since the step runs only after this call has returned.
auto weg(Fokus f) {
  return [f](Hintergrundfokus& h) { h.deaktiviert(f); };
}
auto druck(Fokus f) {
  return [f](Hintergrundfokus& h) { h.gedrueckt(f); };
}
// The returned focus is dropped: inside a run, an activation only brings the window to the front.
auto zurueck() {
  return [](Hintergrundfokus& h) { h.aktiviert(); };
}

TEST(Hintergrundfokus, TheFocusComesBackWhereItWasOrWhereABackgroundPressAsked) {
  const Fall faelle[] = {
      {"first activation: nothing", {}, nichts},
      {"a press before the first activation", {druck(feld)}, feld},
      {"the image's focus stays", {zurueck(), weg(bild)}, bild},
      {"the field's focus stays", {zurueck(), weg(feld)}, feld},
      {"nothing focused stays so", {zurueck(), weg(feld), zurueck(), weg(nichts)}, nichts},
      {"a press in the background on the field", {zurueck(), weg(bild), druck(feld)}, feld},
      {"a press in the background on a label", {zurueck(), weg(feld), druck(nichts)}, nichts},
      {"the last press in the background", {zurueck(), weg(nichts), druck(feld), druck(bild)}, bild},
      {"a press in the front changes nothing", {zurueck(), druck(feld), weg(bild)}, bild},
      {"a press between two activations", {zurueck(), weg(feld), zurueck(), druck(nichts)}, feld},
  };
  for (const Fall& fall : faelle) {
    Hintergrundfokus h;
    // For zurueck(), druck(feld), weg(bild): hinten is false at the press, so feld is ignored, and
    // bild is then stored.
    for (const auto& schritt : fall.vorher) schritt(h);
    EXPECT_EQ(h.aktiviert(), fall.danach) << fall.name;
    EXPECT_EQ(h.aktiviert(), fall.danach) << fall.name << ", asked again";
  }
}

}  // namespace
}  // namespace zeichenpult
