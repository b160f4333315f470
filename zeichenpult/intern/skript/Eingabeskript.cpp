/*
 * Turns a script's text into checked steps and error texts. lesen loads the bytes and hands them
 * to pruefen, which cuts them into lines, drops comments and passes what is left of each line to
 * zeileLesen. That picks a reader by the first word, and the reader answers with a Lesart whose
 * empty reason means the line is good. Only pruefen knows the line number and the waits so far, so
 * it adds both and sorts the line into steps or errors. A bad line does not stop the loop, so one
 * pass names them all.
 */
#include "zeichenpult/intern/skript/Eingabeskript.h"

#include "zeichenpult/intern/bild/Bilddatei.h"
#include "zeichenpult/intern/eingabe/Tastenname.h"
#include "zeichenpult/intern/eingabe/Tastenvorschlag.h"
#include "zeichenpult/intern/uhr/Scheinuhr.h"
#include "zeichenpult/system/Systemtext.h"

#include <cerrno>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <cstdio>
#include <optional>

namespace zeichenpult {
namespace {

constexpr std::string_view leerraum = " \t";

std::string_view beschnitten(std::string_view s) {
  const auto anfang = s.find_first_not_of(leerraum);
  if (anfang == std::string_view::npos) return {};
  return s.substr(anfang, s.find_last_not_of(leerraum) - anfang + 1);
}

std::vector<std::string_view> woerter(std::string_view s) {
  std::vector<std::string_view> w;
  for (std::size_t i = s.find_first_not_of(leerraum); i != std::string_view::npos;
       i = s.find_first_not_of(leerraum, i)) {
    // The last word has no blank after it; min turns npos into the size, and the next search from
    // there finds nothing and ends the loop.
    const std::size_t ende = std::min(s.find_first_of(leerraum, i), s.size());
    w.push_back(s.substr(i, ende - i));
    i = ende;
  }
  return w;
}

// A line's reading: the step, or the reason it is bad.
struct Lesart {
  // May be half filled when `grund` is set; pruefen keeps it only when `grund` is empty.
  Skriptschritt schritt;
  std::string grund;
};

// Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about
// "\"" + std::string(s) + "\"".
std::string zitiert(std::string_view s) {
  std::string z;
  z.reserve(s.size() + 2);
  z += '"';
  z += s;
  z += '"';
  return z;
}

template <class Zahl>
std::optional<Zahl> zahl(std::string_view wort) {
  // from_chars skips no blanks, takes no plus sign and stops at the first foreign character. For
  // "2x" it reads 2 without an error, so only the comparison with the word's end refuses it.
  Zahl z{};
  const auto [ende, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), z);
  if (fehler != std::errc{} || ende != wort.data() + wort.size()) return std::nullopt;
  return z;
}

// Reads the numbers of `w` from index 1 into `ziele`, or names the bad one.
std::string zahlenLesen(const std::vector<std::string_view>& w, std::initializer_list<std::int64_t*> ziele) {
  // The caller has compared the word count with its form already; w[i] is not checked here.
  std::size_t i = 1;
  for (std::int64_t* ziel : ziele) {
    const auto z = zahl<std::int32_t>(w[i]);
    if (!z) {
      // The second, wider reading only chooses the message: 2147483648 fails in 32 bits and passes
      // in 64, so it is a number out of range, while "1.5" fails both.
      if (zahl<std::int64_t>(w[i])) return zitiert(w[i]) + " liegt ausserhalb des 32-Bit-Bereichs";
      return zitiert(w[i]) + " ist keine ganze Zahl";
    }
    *ziel = *z;
    ++i;
  }
  return {};
}

std::string anzahlFalsch(std::string_view befehl, std::string_view form) {
  return std::string(befehl) + " braucht die Form \"" + std::string(form) + "\"";
}

Lesart zeigerzeile(const std::vector<std::string_view>& w) {
  Lesart l;
  Skriptschritt& s = l.schritt;
  if (w[0] == "tippen") {
    s.art = Skriptschritt::Tippen;
    if (w.size() != 3) return {s, anzahlFalsch(w[0], "tippen X Y")};
    l.grund = zahlenLesen(w, {&s.X1, &s.Y1});
  } else if (w[0] == "ziehen") {
    s.art = Skriptschritt::Ziehen;
    if (w.size() != 5 && w.size() != 6) return {s, anzahlFalsch(w[0], "ziehen X1 Y1 X2 Y2 [N]")};
    // Set before the reading, so that a sixth word overwrites the default and five words leave it.
    s.Schritte = 10;
    l.grund = w.size() == 6 ? zahlenLesen(w, {&s.X1, &s.Y1, &s.X2, &s.Y2, &s.Schritte})
                            : zahlenLesen(w, {&s.X1, &s.Y1, &s.X2, &s.Y2});
    // Asked only when all numbers were read, so it cannot replace the reason that names a bad
    // word.
    if (l.grund.empty() && s.Schritte < 1) l.grund = "ziehen braucht mindestens einen Schritt (N >= 1)";
  } else {
    s.art = Skriptschritt::Rad;
    if (w.size() != 4) return {s, anzahlFalsch(w[0], "rad N X Y")};
    l.grund = zahlenLesen(w, {&s.Schritte, &s.X1, &s.Y1});
  }
  return l;
}

Lesart tastenzeile(const std::vector<std::string_view>& w) {
  Lesart l;
  l.schritt.art = w[0] == "taste"    ? Skriptschritt::Taste
                  : w[0] == "halten" ? Skriptschritt::Halten
                                     : Skriptschritt::Loslassen;
  if (w.size() != 2) return {l.schritt, anzahlFalsch(w[0], std::string(w[0]) + " NAME")};
  if (!istTastenname(w[1]))
    l.grund =
        "unbekannter Tastenname " + zitiert(w[1]) + "; gemeint ist vielleicht " + zitiert(vermuteterTastenname(w[1]));
  l.schritt.Text = w[1];
  return l;
}

Lesart wartezeile(const std::vector<std::string_view>& w) {
  Lesart l;
  l.schritt.art = Skriptschritt::Warten;
  if (w.size() != 2) return {l.schritt, anzahlFalsch(w[0], "warten MS")};
  // Read in 64 bits, unlike positions: a wait may be far longer than 32 bits hold, and pruefen
  // sets its upper limit.
  const auto ms = zahl<std::int64_t>(w[1]);
  if (!ms)
    l.grund = zitiert(w[1]) + " ist keine ganze Zahl";
  else if (*ms < 0)
    l.grund = "warten braucht eine Dauer >= 0";
  else
    l.schritt.Millisekunden = *ms;
  return l;
}

// `rest`: the line after the command's word.
Lesart speicherzeile(std::string_view rest) {
  Lesart l;
  l.schritt.art = Skriptschritt::Speichern;
  // Taken from the raw rest and not from the split words, so blanks inside a name survive:
  // "speichern Bild 1.PNG" gives "Bild 1.PNG".
  l.schritt.Text = beschnitten(rest);
  if (l.schritt.Text.empty())
    l.grund = anzahlFalsch("speichern", "speichern DATEI");
  else if (!Bilddatei::unterstuetzt(l.schritt.Text))
    l.grund = zitiert(l.schritt.Text) + ": " + Bilddatei::NurPngUndPbm;
  return l;
}

// A line without its comment, not blank.
Lesart zeileLesen(std::string_view inhalt) {
  // pruefen skips blank lines, so there is at least one word and w[0] exists.
  const auto w = woerter(inhalt);
  const std::string_view befehl = w[0];
  // Only blanks stand before the command, so the first match is the command itself and not a later
  // repetition of it.
  const std::string_view rest = inhalt.substr(inhalt.find(befehl) + befehl.size());
  if (befehl == "tippen" || befehl == "ziehen" || befehl == "rad") return zeigerzeile(w);
  if (befehl == "taste" || befehl == "halten" || befehl == "loslassen") return tastenzeile(w);
  if (befehl == "warten") return wartezeile(w);
  if (befehl == "speichern") return speicherzeile(rest);
  if (befehl == "zoom") {
    Lesart l;
    l.schritt.art = Skriptschritt::Zoom;
    l.schritt.Text = beschnitten(rest);
    return l;
  }
  return {{}, "unbekannter Befehl " + zitiert(befehl)};
}

}  // namespace

Eingabeskript Eingabeskript::pruefen(std::string_view text, const std::string& datei) {
  constexpr std::string_view bom = "\xEF\xBB\xBF";  // as some Windows editors begin a UTF-8 file
  if (text.substr(0, bom.size()) == bom) text.remove_prefix(bom.size());
  Eingabeskript skript;
  skript.datei = datei;
  std::int64_t nummer = 0;
  std::int64_t gewartet = 0;  // the waits of the good lines so far, in ms
  while (!text.empty()) {
    const std::size_t ende = std::min(text.find('\n'), text.size());
    std::string_view zeile = text.substr(0, ende);
    // Without a final line end `ende` is already the size; the clamp keeps remove_prefix from
    // going one past the text.
    text.remove_prefix(std::min(ende + 1, text.size()));
    ++nummer;
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    // Nothing quotes a '#', so a file name or zoom text cannot contain one.
    zeile = zeile.substr(0, zeile.find('#'));
    if (beschnitten(zeile).empty()) continue;
    Lesart l = zeileLesen(zeile);
    if (l.grund.empty() && l.schritt.art == Skriptschritt::Warten) {
      // Compared by subtraction because the sum could overflow. `gewartet` never exceeds the
      // range, so the difference is never negative.
      if (l.schritt.Millisekunden > Scheinuhr::reichweiteMs - gewartet)
        l.grund = "die Wartezeiten ergeben zusammen mehr als " + std::to_string(Scheinuhr::reichweiteMs) +
                  " ms, die Reichweite der Uhr";
      else
        gewartet += l.schritt.Millisekunden;
    }
    if (!l.grund.empty()) {
      skript.fehler.push_back(datei + ":" + std::to_string(nummer) + ": " + l.grund);
      continue;
    }
    l.schritt.zeile = nummer;
    skript.schritte.push_back(std::move(l.schritt));
  }
  return skript;
}

Eingabeskript Eingabeskript::lesen(const std::string& datei) {
  // A plain C stream: its error flag also catches a read that fails midway,
  // as of a directory.
  std::string inhalt;
  // Cleared so that the message below does not quote an error left by an earlier call; if it stays
  // 0, the text ends without a system reason.
  errno = 0;
  std::FILE* ein = plattform::dateiOeffnen(datei, "rb");
  bool gelesen = ein != nullptr;
  if (ein) {
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, ein)) > 0;) inhalt.append(puffer, n);
    // fread returns 0 at the end of the file as well as on an error, and only the error flag tells
    // them apart.
    gelesen = !std::ferror(ein);
    std::fclose(ein);
  }
  if (!gelesen) {
    const int nummer = errno;
    Eingabeskript skript;
    skript.datei = datei;
    skript.fehler.push_back(datei + ": das Skript laesst sich nicht lesen" +
                            (nummer ? std::string(": ") + std::strerror(nummer) : std::string()));
    return skript;
  }
  return pruefen(inhalt, datei);
}

}  // namespace zeichenpult
