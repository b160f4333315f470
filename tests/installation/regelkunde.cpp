#include <zeichenpult/Zeichenpult.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A client of the installed library that draws lines, circles, discs and
// filled rectangles, removes a figure and changes a text, run without a
// window (the caller sets ZEICHENPULT_OHNE_FENSTER to a .pbm name). It then
// reads the picture the board saved and checks every pixel against the
// figures' rules, worked out here on their own, with 128-bit arithmetic so
// that no coordinate can overflow. Status 0 when all 200,000 pixels agree.

namespace {

__extension__ typedef __int128 Breit;

constexpr int breite = 400, hoehe = 500;

struct Linie {
  std::int64_t x1, y1, x2, y2;
};
struct Kreis {
  std::int64_t mx, my, r;
};
struct Flaeche {
  std::int64_t x, y, b, h;
};

constexpr std::int64_t gross = std::int64_t{1} << 62;
const Linie linien[] = {
    {10, 10, 60, 30},         // shallow
    {60, 40, 10, 20},         // shallow, drawn from its right end
    {70, 10, 80, 60},         // steep
    {90, 60, 95, 10},         // steep, upwards
    {100, 10, 140, 30},       // a half: rows round upwards
    {150, 20, 150, 20},       // one pixel
    {160, 10, 200, 50},       // diagonal
    {-gross, 80, gross, 80},  // across the whole board and far beyond it
    {-gross, -gross, gross, gross},
    {gross, -gross, -gross + 1, gross - 3},
};
const Kreis kreise[] = {{50, 150, 0}, {100, 150, 7}, {200, 150, 30}, {390, 150, 20}, {300, 150, -1}};
const Kreis scheiben[] = {{50, 250, 0}, {80, 250, 1}, {120, 250, 10}, {0, 300, 15}, {300, 250, -3}};
const Flaeche flaechen[] = {{10, 350, 0, 0}, {30, 350, 20, 10}, {390, 360, 50, 50}, {100, 350, -1, 10}};
const Flaeche entfernt{200, 350, 30, 30};  // added, then removed
constexpr std::int64_t textX = 10, textY = 480;
const std::string textVorher = "vorher", textNachher = "\xC3\x96l und Ma\xC3\x9F";  // "Öl und Maß"

// The rules, for one board pixel each.
bool aufLinie(const Linie& l, Breit x, Breit y) {
  Breit x1 = l.x1, y1 = l.y1, x2 = l.x2, y2 = l.y2;
  Breit dx = x2 - x1, dy = y2 - y1;
  const bool flach = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  if (!flach) {  // the same with x and y exchanged
    std::swap(x1, y1);
    std::swap(x2, y2);
    std::swap(x, y);
    std::swap(dx, dy);
  }
  if (dx == 0) return x == x1 && y == y1;
  if (dx < 0) {
    std::swap(x1, x2);
    std::swap(y1, y2);
    dx = -dx;
    dy = -dy;
  }
  const Breit t = x - x1;
  if (t < 0 || t > dx) return false;
  const Breit zaehler = 2 * dy * t + dx, nenner = 2 * dx;
  const Breit abgerundet = zaehler / nenner - (zaehler % nenner < 0 ? 1 : 0);  // floor
  return y == y1 + abgerundet;
}

bool inScheibe(const Kreis& k, Breit x, Breit y) {
  if (k.r < 0) return false;
  const Breit dx = x - k.mx, dy = y - k.my, r = k.r;
  return dx * dx + dy * dy <= r * r + r;
}

bool aufKreis(const Kreis& k, Breit x, Breit y) {
  return inScheibe(k, x, y) &&
         (!inScheibe(k, x - 1, y) || !inScheibe(k, x + 1, y) || !inScheibe(k, x, y - 1) || !inScheibe(k, x, y + 1));
}

bool inFlaeche(const Flaeche& f, std::int64_t x, std::int64_t y) {
  return f.b >= 0 && f.h >= 0 && x >= f.x && x <= f.x + f.b && y >= f.y && y <= f.y + f.h;
}

// The glyph of the text's cell that holds column x, or none: ASCII by its
// code, the letters beyond it from the umlaut table.
const zeichenpult::Glyphe* glyphe(const std::string& text, std::int64_t zelle) {
  std::int64_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++n) {
    const auto b = static_cast<unsigned char>(text[i]);
    const zeichenpult::Glyphe* g = nullptr;
    if (b < 0x80) {
      if (b >= zeichenpult::ersterCode) g = &zeichenpult::font[b - zeichenpult::ersterCode];
      ++i;
    } else {  // the two-byte letters of this text
      const char32_t zeichen =
          static_cast<char32_t>((b & 0x1F) << 6 | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
      for (const auto& u : zeichenpult::umlautfont)
        if (u.Zeichen == zeichen) g = &u.Bild;
      i += 2;
    }
    if (n == zelle) return g;
  }
  return nullptr;
}

bool imText(std::int64_t x, std::int64_t y) {
  if (x < textX || y < textY - 8 || y >= textY) return false;
  const std::int64_t zelle = (x - textX) / 7, spalte = (x - textX) % 7;
  const zeichenpult::Glyphe* g = glyphe(textNachher, zelle);
  return g && spalte < 6 && ((*g)[spalte] >> (y - (textY - 8)) & 1);
}

bool schwarz(std::int64_t x, std::int64_t y) {
  if (x == 0 || y == 0 || x == breite - 1 || y == hoehe - 1) return true;  // the frame
  for (const Linie& l : linien)
    if (aufLinie(l, x, y)) return true;
  for (const Kreis& k : kreise)
    if (aufKreis(k, x, y)) return true;
  for (const Kreis& k : scheiben)
    if (inScheibe(k, x, y)) return true;
  for (const Flaeche& f : flaechen)
    if (inFlaeche(f, x, y)) return true;
  return imText(x, y);
}

void zeichnen(zeichenpult::Zeichenpult& brett) {
  for (const Linie& l : linien) brett.NeueLinie(l.x1, l.y1, l.x2, l.y2);
  for (const Kreis& k : kreise) brett.NeuerKreis(k.mx, k.my, k.r);
  for (const Kreis& k : scheiben) brett.NeueKreisflaeche(k.mx, k.my, k.r);
  for (const Flaeche& f : flaechen) brett.NeueRechteckflaeche(f.x, f.y, f.b, f.h);
  const auto weg = zeichenpult::NewRechteckflaeche(entfernt.x, entfernt.y, entfernt.b, entfernt.h);
  brett.Hinzu(weg);
  const auto text = zeichenpult::NewText(textX, textY, textVorher);
  brett.Hinzu(text);
  brett.Entfernen(weg);
  text->SetInhalt(textNachher);
  brett.NeuZeichen();
}

// The P4 picture's pixels, black as true, or nothing when it is no 400 x 500 P4.
std::vector<bool> gelesen(const char* pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  const std::string inhalt{std::istreambuf_iterator<char>(datei), {}};
  const std::string kopf = "P4\n400 500\n";
  const std::size_t zeilenbytes = breite / 8;
  if (inhalt.compare(0, kopf.size(), kopf) != 0 || inhalt.size() != kopf.size() + zeilenbytes * hoehe) return {};
  std::vector<bool> pixel;
  for (std::size_t y = 0; y < hoehe; ++y)
    for (std::size_t x = 0; x < breite; ++x)
      pixel.push_back(static_cast<unsigned char>(inhalt[kopf.size() + y * zeilenbytes + x / 8]) >> (7 - x % 8) & 1);
  return pixel;
}

}  // namespace

int main() {
  const char* bild = std::getenv("ZEICHENPULT_OHNE_FENSTER");
  if (!bild) return 2;
  if (zeichenpult::NewZeichenpult(zeichnen)->Fehlgeschlagen()) return 1;
  const std::vector<bool> pixel = gelesen(bild);
  if (pixel.empty()) {
    std::cerr << bild << " is no 400 x 500 P4 picture\n";
    return 1;
  }
  int falsch = 0;
  for (int y = 0; y < hoehe; ++y)
    for (int x = 0; x < breite; ++x)
      if (pixel[static_cast<std::size_t>(y * breite + x)] != schwarz(x, y) && ++falsch <= 10)
        std::cerr << "pixel (" << x << ", " << y << ") should be " << (schwarz(x, y) ? "black" : "white") << '\n';
  if (falsch) std::cerr << falsch << " pixels differ from the rules\n";
  return falsch ? 1 : 0;
}
