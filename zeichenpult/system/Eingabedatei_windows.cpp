#include "zeichenpult/system/Eingabedatei.h"

#include "zeichenpult/system/Systemtext.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zeichenpult {

// Windows opens no FIFO by a file name; a folder or a device is told by its
// status.
Eingabedatei Eingabedatei::Lesen(const std::string& pfad) {
  namespace fs = std::filesystem;
  std::error_code fehlercode;
  const fs::path ort = zeichenpult::plattform::dateipfad(pfad);
  const fs::file_status status = fs::status(ort, fehlercode);
  if (status.type() == fs::file_type::not_found) return {{}, "die Datei fehlt"};
  if (status.type() == fs::file_type::directory) return {{}, "ist ein Ordner, keine Datei"};
  if (status.type() != fs::file_type::regular) return {{}, "ist keine gewöhnliche Datei"};
  std::ifstream datei(ort, std::ios::binary);
  if (!datei) return {{}, "die Datei lässt sich nicht öffnen"};
  Eingabedatei ergebnis{{std::istreambuf_iterator<char>(datei), {}}, {}};
  if (datei.bad()) return {{}, "die Datei lässt sich nicht lesen"};
  return ergebnis;
}

}  // namespace zeichenpult
