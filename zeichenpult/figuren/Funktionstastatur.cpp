/*
 * Passes each key name on to the stored callback; with an empty callback a key press does nothing.
 */
#include "zeichenpult/Funktionstastatur.h"

namespace zeichenpult {

Funktionstastatur::Funktionstastatur(std::function<void(const std::string& name)> gedrueckt)
    : gedrueckt(std::move(gedrueckt)) {}

void Funktionstastatur::TasteGedrueckt(const std::string& name) {
  if (gedrueckt) gedrueckt(name);
}

}  // namespace zeichenpult
