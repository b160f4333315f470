/*
 * Turns the bytes of a PNG or PBM picture into a Gelesen that holds either the picture or a German
 * reason for refusing it. BildLesen fetches the file and passes its bytes to BildAusBytes, which
 * picks the decoder by the leading bytes. PbmLeser works on one view, `rest`, that shrinks from
 * the front as input is consumed, so its steps must run in file order: width, height, then pixels.
 */
#include "zeichenpult/system/Bildleser.h"

#include "zeichenpult/system/Eingabedatei.h"
#include "zeichenpult/system/Pngleser.h"
#include "zeichenpult/system/Zahltext.h"

#include <charconv>

namespace zeichenpult {
namespace {

Gelesen fehler(std::string grund) { return {std::nullopt, std::move(grund)}; }

// Reads PBM's header and raster from the front of a text.
class PbmLeser {
public:
  // Needs the two signature bytes, which BildAusBytes checks first. `rest` is a view, not a copy,
  // so the bytes must outlive the reader.
  explicit PbmLeser(std::string_view bytes) : rest(bytes.substr(2)), binaer(bytes[1] == '4') {}

  Gelesen lesen() {
    const std::optional<std::int64_t> breite = ganzzahl(), hoehe = ganzzahl();
    if (!breite || !hoehe) return fehler("PBM-Kopf ohne gültige Breite und Höhe");
    // Must come before the casts and the allocation: past it, both sides fit an int and the
    // product is at most GroesstePixelzahl.
    if (const auto falsch = GroesseFalsch(*breite, *hoehe)) return fehler(*falsch);
    Schwarzweissbild bild{static_cast<int>(*breite), static_cast<int>(*hoehe), {}};
    bild.Schwarz.resize(static_cast<std::size_t>(*breite * *hoehe));
    return binaer ? rasterP4(std::move(bild)) : rasterP1(std::move(bild));
  }

private:
  static bool leer(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

  // Skips white space and comments ('#' to the end of the line).
  void ueberspringen() {
    while (!rest.empty() && (leer(rest.front()) || rest.front() == '#')) {
      if (rest.front() == '#') {
        const std::size_t zeilenende = rest.find('\n');
        // The line feed stays and goes as white space in the next round; a comment without one
        // uses up the rest.
        rest.remove_prefix(zeilenende == std::string_view::npos ? rest.size() : zeilenende);
      } else {
        rest.remove_prefix(1);
      }
    }
  }

  // A minus sign is parsed, so "-5" passes here and is refused by GroesseFalsch; a value beyond 64
  // bits gives nothing.
  std::optional<std::int64_t> ganzzahl() {
    const std::size_t vorher = rest.size();
    ueberspringen();
    if (rest.size() == vorher) return std::nullopt;  // a number needs white space before it
    std::int64_t wert = 0;
    const auto [ende, fehlercode] = std::from_chars(rest.data(), rest.data() + rest.size(), wert);
    if (fehlercode != std::errc{} || ende == rest.data()) return std::nullopt;
    rest.remove_prefix(static_cast<std::size_t>(ende - rest.data()));
    return wert;
  }

  // One white-space byte after the height, then rows of whole bytes, the
  // first pixel in the top bit, 1 for black.
  Gelesen rasterP4(Schwarzweissbild bild) {
    if (rest.empty() || !leer(rest.front())) return fehler("PBM-Kopf endet nicht mit einem Leerzeichen");
    // Exactly one byte: ueberspringen would also eat pixel bytes that happen to equal white space
    // or '#'.
    rest.remove_prefix(1);
    // Rows are padded to whole bytes: width 10 gives (10 + 7) / 8 = 2, so 3 rows need 6 bytes.
    // Anything after them is ignored.
    const std::size_t zeilenbytes = (static_cast<std::size_t>(bild.Breite) + 7) / 8;
    const std::size_t noetig = zeilenbytes * static_cast<std::size_t>(bild.Hoehe);
    if (rest.size() < noetig)
      return fehler("PBM zu kurz: " + Zahltext(static_cast<std::int64_t>(rest.size())) + " von " +
                    Zahltext(static_cast<std::int64_t>(noetig)) + " Bytes der Pixel");
    for (int y = 0; y < bild.Hoehe; ++y) {
      const auto* zeile =
          reinterpret_cast<const std::uint8_t*>(rest.data()) + static_cast<std::size_t>(y) * zeilenbytes;
      // Pixel 10 of a row is in byte 1, shifted down by 7 - 2 = 5.
      for (int x = 0; x < bild.Breite; ++x)
        bild.Schwarz[static_cast<std::size_t>(y) * static_cast<std::size_t>(bild.Breite) +
                     static_cast<std::size_t>(x)] = (zeile[x / 8] >> (7 - x % 8)) & 1;
    }
    return {std::move(bild), {}};
  }

  // '0' and '1' for each pixel, white space and comments between them allowed.
  Gelesen rasterP1(Schwarzweissbild bild) {
    for (std::uint8_t& pixel : bild.Schwarz) {
      // May skip nothing, so "0110" is four pixels.
      ueberspringen();
      if (rest.empty()) return fehler("PBM zu kurz: es fehlen Pixel");
      if (rest.front() != '0' && rest.front() != '1') return fehler("PBM (P1) mit einem Zeichen außer 0 und 1");
      pixel = rest.front() == '1' ? 1 : 0;
      rest.remove_prefix(1);
    }
    return {std::move(bild), {}};
  }

  std::string_view rest;
  bool binaer;
};

}  // namespace

std::optional<std::string> GroesseFalsch(std::int64_t breite, std::int64_t hoehe) {
  if (breite <= 0 || hoehe <= 0) return "Breite und Höhe müssen größer als 0 sein";
  // Each side is tested first, so the product is formed only from values up to 10^8 and cannot
  // overflow 64 bits.
  if (breite > GroesstePixelzahl || hoehe > GroesstePixelzahl || breite * hoehe > GroesstePixelzahl)
    return Zahltext(breite) + " x " + Zahltext(hoehe) + " Pixel sind mehr als " + Zahltext(GroesstePixelzahl);
  return std::nullopt;
}

Gelesen BildAusBytes(std::string_view bytes) {
  if (bytes.empty()) return fehler("die Datei ist leer");
  if (bytes.size() >= 8 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return PngLesen(bytes);
  if (bytes.size() >= 2 && bytes[0] == 'P' && (bytes[1] == '4' || bytes[1] == '1')) return PbmLeser(bytes).lesen();
  return fehler("weder PNG noch PBM (P4 oder P1)");
}

Gelesen BildLesen(const std::string& pfad) {
  const Eingabedatei datei = Eingabedatei::Lesen(pfad);
  if (!datei.Fehler.empty()) return fehler(datei.Fehler);
  return BildAusBytes(datei.Bytes);
}

}  // namespace zeichenpult
