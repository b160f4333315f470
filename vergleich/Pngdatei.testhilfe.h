#pragma once

// PNG files made and read with zlib alone, as the tests' own yardstick for
// the platform's codec: made in any form, read back as 8-bit RGB.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace vergleich {

namespace pngdatei {

inline void grossEndian(std::string& ziel, std::uint32_t wert) {
  for (int i = 3; i >= 0; --i) ziel.push_back(static_cast<char>((wert >> (8 * i)) & 0xFF));
}

inline std::uint32_t grossEndian(const std::string& bytes, std::size_t stelle) {
  std::uint32_t wert = 0;
  for (std::size_t i = 0; i < 4; ++i) wert = (wert << 8) | static_cast<std::uint8_t>(bytes[stelle + i]);
  return wert;
}

inline void abschnitt(std::string& png, const char* art, const std::string& daten) {
  grossEndian(png, static_cast<std::uint32_t>(daten.size()));
  const std::string mitArt = art + daten;
  png += mitArt;
  grossEndian(png, static_cast<std::uint32_t>(
                       crc32(0, reinterpret_cast<const Bytef*>(mitArt.data()), static_cast<uInt>(mitArt.size()))));
}

inline int paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// What a row filter (0 to 4) adds to a byte, from the byte to its left (a),
// above (b) and above left (c).
inline int vorhersage(std::uint8_t filter, int a, int b, int c) {
  switch (filter) {
    case 1: return a;
    case 2: return b;
    case 3: return (a + b) / 2;
    case 4: return paeth(a, b, c);
    default: return 0;
  }
}

}  // namespace pngdatei

// PNG's colour types, and the channels per pixel of each.
inline constexpr std::uint8_t PngGrau = 0, PngRgb = 2, PngPalette = 3, PngGrauAlpha = 4, PngRgba = 6;
inline int PngKanaele(std::uint8_t farbtyp) {
  return farbtyp == PngRgb ? 3 : farbtyp == PngGrauAlpha ? 2 : farbtyp == PngRgba ? 4 : 1;
}

// A PNG made to order: any colour type and bit depth, a palette, tRNS and
// gAMA chunks, and Adam7 interlacing, every row unfiltered.
struct PngBau {
  std::uint32_t Breite = 0, Hoehe = 0;
  std::uint8_t Farbtyp = PngGrau, Bittiefe = 8;
  std::vector<std::uint16_t> Werte;   // the samples (or palette indices), pixel by pixel, rows from the top
  std::vector<std::uint8_t> Palette;  // red, green, blue of each entry; a PLTE chunk when not empty
  std::string Trns;                   // the tRNS chunk's content; none when empty
  std::uint32_t Gamma = 0;            // gAMA in 1/100000; none when 0
  bool Verschraenkt = false;

  std::string Datei() const {
    const int kanaele = PngKanaele(Farbtyp);
    // One pass (all of the picture) or Adam7's seven: start and step of the
    // columns and the rows.
    struct Durchgang {
      std::uint32_t x0, y0, dx, dy;
    };
    const std::vector<Durchgang> durchgaenge =
        Verschraenkt ? std::vector<Durchgang>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                              {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                     : std::vector<Durchgang>{{0, 0, 1, 1}};
    std::string roh;
    for (const Durchgang& d : durchgaenge) {
      if (d.x0 >= Breite || d.y0 >= Hoehe) continue;  // an empty pass has no rows
      for (std::uint32_t y = d.y0; y < Hoehe; y += d.dy) {
        roh.push_back('\0');  // no filter
        std::uint32_t bits = 0, gefuellt = 0;
        for (std::uint32_t x = d.x0; x < Breite; x += d.dx) {
          for (int k = 0; k < kanaele; ++k) {
            const std::uint16_t wert = Werte[(static_cast<std::size_t>(y) * Breite + x) * kanaele + k];
            if (Bittiefe == 16) {
              roh.push_back(static_cast<char>(wert >> 8));
              roh.push_back(static_cast<char>(wert & 0xFF));
            } else if (Bittiefe == 8) {
              roh.push_back(static_cast<char>(wert));
            } else {
              bits = bits << Bittiefe | wert;
              gefuellt += Bittiefe;
              if (gefuellt == 8) {
                roh.push_back(static_cast<char>(bits));
                bits = gefuellt = 0;
              }
            }
          }
        }
        if (gefuellt > 0) roh.push_back(static_cast<char>(bits << (8 - gefuellt)));
      }
    }
    uLongf groesse = compressBound(static_cast<uLong>(roh.size()));
    std::string gepackt(groesse, '\0');
    compress(reinterpret_cast<Bytef*>(gepackt.data()), &groesse, reinterpret_cast<const Bytef*>(roh.data()),
             static_cast<uLong>(roh.size()));
    gepackt.resize(groesse);
    std::string kopf;
    pngdatei::grossEndian(kopf, Breite);
    pngdatei::grossEndian(kopf, Hoehe);
    kopf += std::string{static_cast<char>(Bittiefe), static_cast<char>(Farbtyp), '\0', '\0',
                        static_cast<char>(Verschraenkt ? 1 : 0)};
    std::string png("\x89PNG\r\n\x1a\n", 8);
    pngdatei::abschnitt(png, "IHDR", kopf);
    if (Gamma != 0) {
      std::string gamma;
      pngdatei::grossEndian(gamma, Gamma);
      pngdatei::abschnitt(png, "gAMA", gamma);
    }
    if (!Palette.empty()) pngdatei::abschnitt(png, "PLTE", std::string(Palette.begin(), Palette.end()));
    if (!Trns.empty()) pngdatei::abschnitt(png, "tRNS", Trns);
    pngdatei::abschnitt(png, "IDAT", gepackt);
    pngdatei::abschnitt(png, "IEND", "");
    return png;
  }
};

// An 8-bit PNG of breite * hoehe pixels from their channels, rows from the top.
inline std::string PngAus(std::uint32_t breite, std::uint32_t hoehe, std::uint8_t farbtyp,
                          const std::vector<std::uint8_t>& kanaele) {
  PngBau bau;
  bau.Breite = breite;
  bau.Hoehe = hoehe;
  bau.Farbtyp = farbtyp;
  bau.Werte.assign(kanaele.begin(), kanaele.end());
  return bau.Datei();
}

struct RgbPng {
  int Breite = 0;
  int Hoehe = 0;
  std::vector<std::uint8_t> Rgb;  // three bytes a pixel, rows from the top
};

// An 8-bit RGB PNG without alpha, filtered as any encoder may; nothing for
// any other kind of PNG or a broken one.
inline std::optional<RgbPng> RgbPngLesen(const std::string& png) {
  if (png.size() < 33 || png.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0) return std::nullopt;
  RgbPng bild;
  std::string gepackt;
  for (std::size_t stelle = 8; stelle + 12 <= png.size();) {
    const std::uint32_t laenge = pngdatei::grossEndian(png, stelle);
    if (stelle + 12 + laenge > png.size()) return std::nullopt;
    const std::string art = png.substr(stelle + 4, 4);
    if (art == "IHDR") {
      bild.Breite = static_cast<int>(pngdatei::grossEndian(png, stelle + 8));
      bild.Hoehe = static_cast<int>(pngdatei::grossEndian(png, stelle + 12));
      if (png[stelle + 16] != 8 || png[stelle + 17] != PngRgb || png[stelle + 20] != 0) return std::nullopt;
    }
    if (art == "IDAT") gepackt += png.substr(stelle + 8, laenge);
    stelle += 12 + laenge;
  }
  const std::size_t zeilenbytes = static_cast<std::size_t>(bild.Breite) * 3;
  std::vector<std::uint8_t> roh((zeilenbytes + 1) * static_cast<std::size_t>(bild.Hoehe));
  uLongf groesse = static_cast<uLongf>(roh.size());
  if (roh.empty() ||
      uncompress(roh.data(), &groesse, reinterpret_cast<const Bytef*>(gepackt.data()),
                 static_cast<uLong>(gepackt.size())) != Z_OK ||
      groesse != roh.size())
    return std::nullopt;
  bild.Rgb.resize(zeilenbytes * static_cast<std::size_t>(bild.Hoehe));
  for (std::size_t y = 0; y < static_cast<std::size_t>(bild.Hoehe); ++y) {
    const std::uint8_t filter = roh[y * (zeilenbytes + 1)];
    if (filter > 4) return std::nullopt;
    const std::uint8_t* ein = &roh[y * (zeilenbytes + 1) + 1];
    std::uint8_t* aus = &bild.Rgb[y * zeilenbytes];
    const std::uint8_t* oben = y > 0 ? aus - zeilenbytes : nullptr;
    for (std::size_t i = 0; i < zeilenbytes; ++i) {
      const int a = i >= 3 ? aus[i - 3] : 0, b = oben ? oben[i] : 0, c = oben && i >= 3 ? oben[i - 3] : 0;
      aus[i] = static_cast<std::uint8_t>(ein[i] + pngdatei::vorhersage(filter, a, b, c));
    }
  }
  return bild;
}

}  // namespace vergleich
