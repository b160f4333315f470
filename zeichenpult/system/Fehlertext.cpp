/*
 * Turns an errno value into a short German phrase through a single switch; a number without a case
 * of its own gets the C++ library's text.
 */
#include "zeichenpult/system/Fehlertext.h"

#include <cerrno>
#include <system_error>

namespace zeichenpult::plattform {

std::string fehlertext(int nummer) {
  switch (nummer) {
    case EACCES: return "keine Schreiberlaubnis";
    case EPERM: return "Aenderung nicht erlaubt (die Datei ist gesperrt)";
    case EROFS: return "das Dateisystem ist nur lesbar";
    // Names the folder because creating a file fails this way when a folder on its path is
    // missing.
    case ENOENT: return "den Ordner gibt es nicht";
    case ENOTDIR: return "ein Teil des Pfades ist kein Ordner";
    case ENAMETOOLONG: return "der Name ist zu lang";
    case ENOSPC: return "kein Platz mehr auf dem Datentraeger";
    case EFBIG: return "die Datei waere groesser, als das System erlaubt";
#ifdef ELOOP  // not on every system
    case ELOOP: return "die Verknuepfung fuehrt im Kreis";
#endif
#ifdef EDQUOT
    case EDQUOT: return "das Speicherkontingent ist erschoepft";
#endif
#ifdef ETXTBSY
    case ETXTBSY: return "die Datei ist ein laufendes Programm";
#endif
    // The generic category reads the number as a POSIX errno value.
    default: return std::generic_category().message(nummer);
  }
}

}  // namespace zeichenpult::plattform
