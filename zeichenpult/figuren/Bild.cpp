/*
 * Keeps a black-and-white picture as one byte per pixel, row after row, and draws it with its
 * top-left pixel at the point inherited from Punkt. NewBild reads the file and throws if that
 * fails; the constructor then checks the size against the pixels. The other methods index the
 * pixels as y * breite + x and rely on that check.
 */
#include "zeichenpult/Bild.h"

#include "zeichenpult/Matrix.h"
#include "zeichenpult/figuren/Saettigung.h"
#include "zeichenpult/system/Bildleser.h"

#include <algorithm>
#include <stdexcept>

namespace zeichenpult {

Bild::Bild(std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t h, std::vector<std::uint8_t> pixel)
    : Punkt(x, y) {
  // Division instead of b * h, which could overflow; b >= 1 comes first so that nothing is divided
  // by zero. Three pixels for 3 x 2 fail, as 3 / 3 is 1 and not 2.
  const bool passt = b >= 1 && h >= 1 && static_cast<std::uint64_t>(b) <= pixel.size() &&
                     pixel.size() / static_cast<std::uint64_t>(b) == static_cast<std::uint64_t>(h) &&
                     pixel.size() % static_cast<std::uint64_t>(b) == 0;
  if (passt) {
    breite = b;
    hoehe = h;
  } else {
    pixel.clear();
  }
  schwarz = std::make_shared<const std::vector<std::uint8_t>>(std::move(pixel));
}

bool Bild::IstSchwarz(std::int64_t x, std::int64_t y) const {
  if (x < 0 || y < 0 || x >= breite || y >= hoehe) return false;
  return (*schwarz)[static_cast<std::size_t>(y * breite + x)] != 0;
}

bool Bild::IstEnthalten(std::int64_t x, std::int64_t y) const {
  const std::int64_t links = X.Get();
  const std::int64_t oben = Y.Get();
  // Without this, an empty picture at the smallest int64_t would be hit there, because links +
  // (-1) saturates back to links.
  if (breite == 0) return false;
  return links <= x && x <= saettigendeSumme(links, breite - 1) && oben <= y && y <= saettigendeSumme(oben, hoehe - 1);
}

void Bild::Zeichnen(Matrix& punkte) const {
  const std::int64_t links = X.Get();  // read once: another thread may move it meanwhile
  const std::int64_t oben = Y.Get();
  // Only the part on the board: from its first on-board column and row.
  const std::int64_t vonX = std::max<std::int64_t>(0, saettigendeDifferenz(0, links));
  const std::int64_t vonY = std::max<std::int64_t>(0, saettigendeDifferenz(0, oben));
  // A picture 4 wide is drawn from its column 2 on at links = -2, and only up to its column 1 at
  // links = 398, since 400 - 398 = 2.
  const std::int64_t bisX = std::min(breite, saettigendeDifferenz(zeichenpult::Breite, links));
  const std::int64_t bisY = std::min(hoehe, saettigendeDifferenz(zeichenpult::Hoehe, oben));
  for (std::int64_t y = vonY; y < bisY; ++y)
    for (std::int64_t x = vonX; x < bisX; ++x)
      if ((*schwarz)[static_cast<std::size_t>(y * breite + x)]) punkte.setzePunkt(links + x, oben + y);
}

std::string Bild::String() const {
  return "Bild: " + std::to_string(GetX()) + " " + std::to_string(GetY()) + " " + std::to_string(breite) + " " +
         std::to_string(hoehe);
}

std::shared_ptr<Bild> NewBild(std::int64_t x, std::int64_t y, const std::string& pfad) {
  Gelesen gelesen = BildLesen(pfad);
  if (!gelesen.Bild) throw std::runtime_error("das Bild " + pfad + " liess sich nicht lesen: " + gelesen.Fehler);
  Schwarzweissbild& b = *gelesen.Bild;
  return std::make_shared<Bild>(x, y, b.Breite, b.Hoehe, std::move(b.Schwarz));
}

}  // namespace zeichenpult
