#include "zeichenpult/Funktionstastatur.h"

namespace zeichenpult {

Funktionstastatur::Funktionstastatur(std::function<void(const std::string& name)> gedrueckt)
    : gedrueckt(std::move(gedrueckt)) {}

void Funktionstastatur::TasteGedrueckt(const std::string& name) {
  if (gedrueckt) gedrueckt(name);
}

std::shared_ptr<Funktionstastatur> NewTastatur(std::function<void(const std::string& name)> gedrueckt) {
  return std::make_shared<Funktionstastatur>(std::move(gedrueckt));
}

}  // namespace zeichenpult
