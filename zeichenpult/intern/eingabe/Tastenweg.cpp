/*
 * Decides from the focus and the key pressed what becomes of a press: a first value, and for Tab
 * also the focus to move to. Tab is settled first, then the picture and the zoom field, and the
 * shortcut rules apply only when neither has the focus.
 */
#include "zeichenpult/intern/eingabe/Tastenweg.h"

#include <string_view>

namespace zeichenpult {

namespace {

// The modifier kind a key is, if it is one.
unsigned eigeneArt(std::string_view name) {
  if (name == "LeftShift" || name == "RightShift") return Umschalt;
  if (name == "LeftControl" || name == "RightControl") return Steuerung;
  if (name == "LeftAlt" || name == "RightAlt") return Alttaste;
  if (name == "LeftSuper" || name == "RightSuper") return Systemtaste;
  return KeinUmschalter;
}

}  // namespace

Tastenweg tastenweg(Fokus fokus, const Tastendruck& druck) {
  if (!druck.name) return {};
  const std::string& name = *druck.name;
  // The toolkits report a modifier's own press with its kind already held.
  const unsigned gehalten = druck.umschalter & ~eigeneArt(name);
  // With Control or Alt held, Tab is treated like any other key and moves no focus.
  if (name == "Tab" && !(gehalten & (Steuerung | Alttaste))) {
    switch (fokus) {
      // A repeated Tab still moves the focus; only the first value turns false.
      case Fokus::Bild: return {!druck.wiederholt, Fokus::Zoomfeld};
      case Fokus::Zoomfeld: return {false, Fokus::Bild};
      case Fokus::Nichts: return {false, gehalten & Umschalt ? Fokus::Bild : Fokus::Zoomfeld};
    }
  }
  switch (fokus) {
    case Fokus::Bild: return {!druck.wiederholt, {}};
    case Fokus::Zoomfeld: return {};
    case Fokus::Nichts: break;
  }
  // A modifier pressed alone is no shortcut, because its own kind was taken out of `gehalten`.
  const bool kuerzel = gehalten & (Steuerung | Alttaste | Systemtaste) ||
                       (gehalten & Umschalt && (name == "Insert" || name == "Delete"));
  return {!kuerzel, {}};
}

Fokus fokusNachZeiger(Fokus unterDemZeiger) { return unterDemZeiger; }

bool radZoomt(Fokus unterDemZeiger) { return unterDemZeiger == Fokus::Bild; }

}  // namespace zeichenpult
