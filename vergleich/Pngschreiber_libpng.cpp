#include "vergleich/Pngschreiber.h"

#include <png.h>

namespace vergleich {

std::string PngKodieren(int breite, int hoehe, const std::vector<std::uint8_t>& rgb, std::vector<std::uint8_t>& png) {
  png_image bild{};
  bild.version = PNG_IMAGE_VERSION;
  bild.width = static_cast<png_uint_32>(breite);
  bild.height = static_cast<png_uint_32>(hoehe);
  bild.format = PNG_FORMAT_RGB;
  // The simplified API reports every fault through its return value and
  // message: first the size, then the bytes.
  png_alloc_size_t groesse = 0;
  if (png_image_write_to_memory(&bild, nullptr, &groesse, 0, rgb.data(), 0, nullptr)) {
    png.resize(groesse);
    if (png_image_write_to_memory(&bild, png.data(), &groesse, 0, rgb.data(), 0, nullptr)) {
      png.resize(groesse);
      return {};
    }
  }
  png.clear();
  return std::string("kein PNG (libpng: ") + bild.message + ")";
}

}  // namespace vergleich
