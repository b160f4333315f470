#include "zeichenpult/system/Pngleser.h"

#include "zeichenpult/system/Pixelwert.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace zeichenpult {
namespace {

// What libpng reads from and where it leaves its last error. Plain data: a
// libpng error jumps back over the reading functions below, so nothing on
// that way may need destroying.
struct Quelle {
  const char* bytes;
  std::size_t groesse, stelle;
  char meldung[200];
};

void lesen(png_structp png, png_bytep ziel, std::size_t anzahl) {
  auto* quelle = static_cast<Quelle*>(png_get_io_ptr(png));
  if (quelle->groesse - quelle->stelle < anzahl) png_error(png, "die Datei endet zu früh");
  std::memcpy(ziel, quelle->bytes + quelle->stelle, anzahl);
  quelle->stelle += anzahl;
}

[[noreturn]] void fehler(png_structp png, png_const_charp text) {
  auto* quelle = static_cast<Quelle*>(png_get_error_ptr(png));
  std::strncpy(quelle->meldung, text, sizeof quelle->meldung - 1);
  quelle->meldung[sizeof quelle->meldung - 1] = '\0';
  png_longjmp(png, 1);
}

void warnung(png_structp, png_const_charp) {}

// The samples of one row as libpng hands them with packing alone: a byte per
// sample below 8 bits, two (the high one first) at 16.
class Zeile {
public:
  Zeile(const png_byte* bytes, int bittiefe) : bytes(bytes), breit(bittiefe == 16) {}
  std::uint32_t operator[](std::size_t i) const {
    return breit ? std::uint32_t{bytes[2 * i]} << 8 | bytes[2 * i + 1] : bytes[i];
  }

private:
  const png_byte* bytes;
  bool breit;
};

// How the pixels of one file read: its colour type, depth, palette and
// transparency.
struct Art {
  int farbtyp = 0, bittiefe = 0, kanaele = 0;
  std::uint32_t hoechstwert = 0;
  png_colorp palette = nullptr;
  int palettengroesse = 0;
  png_bytep palettenalpha = nullptr;
  int alphazahl = 0;
  png_color_16p schluessel = nullptr;  // the one transparent grey or colour

  // Pixel i of a row; false when a palette index lies outside the palette.
  bool pixel(const Zeile& z, std::size_t i, Pixelwert& wert) const {
    const std::size_t k = i * static_cast<std::size_t>(kanaele);
    switch (farbtyp) {
      case PNG_COLOR_TYPE_PALETTE: {
        const std::uint32_t index = z[k];
        if (index >= static_cast<std::uint32_t>(palettengroesse)) return false;
        const png_color& f = palette[index];
        const std::uint32_t alpha = index < static_cast<std::uint32_t>(alphazahl) ? palettenalpha[index] : 255;
        wert = {f.red, f.green, f.blue, alpha, 255};
        return true;
      }
      case PNG_COLOR_TYPE_GRAY:
        wert = Pixelwert::Grau(z[k], schluessel && z[k] == schluessel->gray ? 0 : hoechstwert, hoechstwert);
        return true;
      case PNG_COLOR_TYPE_GRAY_ALPHA: wert = Pixelwert::Grau(z[k], z[k + 1], hoechstwert); return true;
      case PNG_COLOR_TYPE_RGB: {
        const bool durchsichtig =
            schluessel && z[k] == schluessel->red && z[k + 1] == schluessel->green && z[k + 2] == schluessel->blue;
        wert = {z[k], z[k + 1], z[k + 2], durchsichtig ? 0 : hoechstwert, hoechstwert};
        return true;
      }
      default: wert = {z[k], z[k + 1], z[k + 2], z[k + 3], hoechstwert}; return true;
    }
  }
};

enum class Ausgang { Gelesen, Libpng, Groesse, Palette };

// The whole reading between the one setjmp and libpng's calls. After a jump
// back only what lies outside this function (the picture, the row, the
// message) is used.
Ausgang dekodieren(png_structp png, png_infop info, Schwarzweissbild& bild, std::vector<png_byte>& zeile,
                   std::string& groessenfehler) {
  if (setjmp(png_jmpbuf(png))) return Ausgang::Libpng;
  png_read_info(png, info);
  const png_uint_32 breite = png_get_image_width(png, info), hoehe = png_get_image_height(png, info);
  if (const auto falsch = GroesseFalsch(breite, hoehe)) {
    groessenfehler = *falsch;
    return Ausgang::Groesse;
  }
  Art art;
  art.farbtyp = png_get_color_type(png, info);
  art.bittiefe = png_get_bit_depth(png, info);
  art.hoechstwert = (std::uint32_t{1} << art.bittiefe) - 1;
  if (art.farbtyp == PNG_COLOR_TYPE_PALETTE) png_get_PLTE(png, info, &art.palette, &art.palettengroesse);
  if (png_get_valid(png, info, PNG_INFO_tRNS))
    png_get_tRNS(png, info, &art.palettenalpha, &art.alphazahl, &art.schluessel);
  if (art.farbtyp == PNG_COLOR_TYPE_PALETTE) {
    art.schluessel = nullptr;
  } else {
    art.palettenalpha = nullptr;
    art.alphazahl = 0;
  }
  if (art.bittiefe < 8) png_set_packing(png);
  // An interlaced file's passes come as small pictures of their own, each
  // pixel then put in its place, so one row is all that is kept.
  const bool verschraenkt = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
  png_read_update_info(png, info);
  art.kanaele = png_get_channels(png, info);
  zeile.resize(png_get_rowbytes(png, info));
  bild = {static_cast<int>(breite), static_cast<int>(hoehe), {}};
  bild.Schwarz.assign(static_cast<std::size_t>(breite) * hoehe, 0);
  for (int durchgang = 0; durchgang < (verschraenkt ? 7 : 1); ++durchgang) {
    const png_uint_32 spalten = verschraenkt ? PNG_PASS_COLS(breite, durchgang) : breite;
    const png_uint_32 zeilen = verschraenkt ? PNG_PASS_ROWS(hoehe, durchgang) : hoehe;
    if (spalten == 0 || zeilen == 0) continue;  // libpng skips an empty pass
    const png_uint_32 x0 = verschraenkt ? PNG_PASS_START_COL(durchgang) : 0;
    const png_uint_32 y0 = verschraenkt ? PNG_PASS_START_ROW(durchgang) : 0;
    const int xSchritt = verschraenkt ? PNG_PASS_COL_SHIFT(durchgang) : 0;
    const int ySchritt = verschraenkt ? PNG_PASS_ROW_SHIFT(durchgang) : 0;
    for (png_uint_32 r = 0; r < zeilen; ++r) {
      png_read_row(png, zeile.data(), nullptr);
      const Zeile z(zeile.data(), art.bittiefe);
      std::uint8_t* ziel = &bild.Schwarz[static_cast<std::size_t>(y0 + (r << ySchritt)) * breite];
      for (png_uint_32 s = 0; s < spalten; ++s) {
        Pixelwert wert;
        if (!art.pixel(z, s, wert)) return Ausgang::Palette;
        ziel[x0 + (s << xSchritt)] = wert.IstSchwarz() ? 1 : 0;
      }
    }
  }
  png_read_end(png, nullptr);
  return Ausgang::Gelesen;
}

}  // namespace

Gelesen PngLesen(std::string_view bytes) {
  Quelle quelle{bytes.data(), bytes.size(), 0, ""};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &quelle, fehler, warnung);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return {std::nullopt, "PNG nicht lesbar: libpng hat keinen Speicher"};
  }
  png_set_read_fn(png, &quelle, lesen);
  Schwarzweissbild bild;
  std::vector<png_byte> zeile;
  std::string groessenfehler;
  const Ausgang ausgang = dekodieren(png, info, bild, zeile, groessenfehler);
  const bool kopfGelesen = png_get_image_width(png, info) != 0;
  png_destroy_read_struct(&png, &info, nullptr);
  switch (ausgang) {
    case Ausgang::Gelesen: return {std::move(bild), {}};
    case Ausgang::Groesse: return {std::nullopt, groessenfehler};
    case Ausgang::Palette:
      return {std::nullopt, "PNG unvollständig oder kaputt (ein Pixel nennt eine Farbe außerhalb der Palette)"};
    case Ausgang::Libpng: break;
  }
  return {std::nullopt, std::string(kopfGelesen ? "PNG unvollständig oder kaputt" : "kein lesbares PNG") +
                            " (libpng: " + quelle.meldung + ")"};
}

}  // namespace zeichenpult
