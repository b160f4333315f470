/*
 * Puts a Verschiebbar into one line of text from its name, its figure and its receiver, and makes
 * shared instances of it.
 */
#include "zeichenpult/Verschiebbar.h"

#include "zeichenpult/Punkt.h"
#include "zeichenpult/Textform.h"

namespace zeichenpult {
namespace {

// Figures and receivers are open to clients, so the form is found at run time.
std::string form(const Geo* figur) {
  if (!figur) return "nil";
  // An own form is asked for before the Punkt branch, so a class that is both Textform and Punkt
  // shows its own text.
  if (const auto* eigene = dynamic_cast<const Textform*>(figur)) return eigene->String();
  if (const auto* punkt = dynamic_cast<const Punkt*>(figur))
    return "Punkt: " + std::to_string(punkt->GetX()) + " " + std::to_string(punkt->GetY());
  return "Geo";
}

std::string form(const MausInterface* empfaenger) {
  if (!empfaenger) return "nil";
  if (const auto* eigene = dynamic_cast<const Textform*>(empfaenger)) return eigene->String();
  return "MausInterface";
}

}  // namespace

// A null figure or receiver shows as "nil", and the blanks between the parts stay whatever the
// parts hold.
std::string Verschiebbar::String() const {
  return "Verschiebbar: " + Name + " " + form(Objekt.get()) + " " + form(Empfaenger.get());
}

std::shared_ptr<Verschiebbar> NewVerschiebbar(std::shared_ptr<Geo> objekt, std::string name,
                                              std::shared_ptr<MausInterface> empfaenger) {
  return std::make_shared<Verschiebbar>(Verschiebbar{std::move(objekt), std::move(name), std::move(empfaenger)});
}

}  // namespace zeichenpult
