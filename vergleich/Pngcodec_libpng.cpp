/*
 * Reads and writes PNG through libpng's simplified API. PngLesen goes in two steps, the header
 * first and the pixels after the size check, and then turns grey values into black and white.
 * PngSchreiben passes the RGB rows on in one call.
 */
#include "vergleich/Pngcodec.h"

#include <png.h>

#include <memory>

namespace vergleich {

Gelesen PngLesen(std::string_view bytes) {
  png_image bild{};
  bild.version = PNG_IMAGE_VERSION;
  // The simplified API reports every fault through its return value and
  // message, so no longjmp crosses this code.
  const auto freigeben = [](png_image* b) { png_image_free(b); };
  // Releases libpng's state on every way out, including the refusal of a size between the two read
  // steps.
  std::unique_ptr<png_image, decltype(freigeben)> freigabe(&bild, freigeben);
  const auto libpng = [&bild](const char* was) {
    return Gelesen{std::nullopt, std::string(was) + " (libpng: " + bild.message + ")"};
  };
  if (!png_image_begin_read_from_memory(&bild, bytes.data(), bytes.size())) return libpng("kein lesbares PNG");
  // Must come before the grey buffer is reserved, since its size follows from the header.
  if (const auto falsch = GroesseFalsch(bild.width, bild.height)) return {std::nullopt, *falsch};
  bild.format = PNG_FORMAT_GRAY;
  std::vector<std::uint8_t> grau(PNG_IMAGE_SIZE(bild));
  const png_color weiss{255, 255, 255};
  // The grey format has no alpha, so transparent pixels are composed onto weiss. A row stride of 0
  // means rows without gaps.
  if (!png_image_finish_read(&bild, &weiss, grau.data(), 0, nullptr)) return libpng("PNG unvollständig oder kaputt");
  Schwarzweissbild ergebnis{static_cast<int>(bild.width), static_cast<int>(bild.height), std::move(grau)};
  // Rewrites the grey bytes in place: 127 becomes 1, 128 becomes 0.
  for (std::uint8_t& pixel : ergebnis.Schwarz) pixel = pixel < 128 ? 1 : 0;
  return {std::move(ergebnis), {}};
}

std::string PngSchreiben(const std::string& pfad, int breite, int hoehe, const std::vector<std::uint8_t>& rgb) {
  png_image bild{};
  bild.version = PNG_IMAGE_VERSION;
  bild.width = static_cast<png_uint_32>(breite);
  bild.height = static_cast<png_uint_32>(hoehe);
  bild.format = PNG_FORMAT_RGB;
  if (png_image_write_to_file(&bild, pfad.c_str(), 0, rgb.data(), 0, nullptr)) return {};
  return std::string("lässt sich nicht schreiben (libpng: ") + bild.message + ")";
}

}  // namespace vergleich
