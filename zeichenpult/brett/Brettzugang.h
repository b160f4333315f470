#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace zeichenpult {

class Fenster;
class Malflaeche;
class Zeichenpult;

// Beneath the board facade, for the tests and benchmarks that look at the
// surface and for runs with a window of their own choosing.

// The board's surface; any thread, as long as the board lives.
std::shared_ptr<Malflaeche> flaecheVon(const Zeichenpult& brett);

// NewZeichenpult with the given window instead of the linked layer's (or the
// run without a window that the environment asks for); the window's events
// are recorded into `aufnahme`, line by line, when it is given.
std::shared_ptr<Zeichenpult> NewZeichenpultMit(std::unique_ptr<Fenster> fenster, std::function<void(Zeichenpult&)> f);
std::shared_ptr<Zeichenpult> NewZeichenpultMit(std::unique_ptr<Fenster> fenster, std::function<void(Zeichenpult&)> f,
                                               std::function<void(std::string_view)> aufnahme);

}  // namespace zeichenpult
