/*
 * Guesses the key name meant by a wrong one. The input is first brought to a plain form, then
 * looked up in the word list, and only when no word matches exactly is it measured against the
 * whole vocabulary. The names of the vocabulary go through the same form before they are compared,
 * so case and separators cost no distance. The hint puts the guess into a sentence for the client.
 */
#include "zeichenpult/intern/eingabe/Tastenvorschlag.h"

#include "zeichenpult/intern/eingabe/Tastenname.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace zeichenpult {
namespace {

// Words for keys, in the form `vergleichsform` gives them.
constexpr std::pair<std::string_view, std::string_view> woerter[] = {
    {"links", "Left"},
    {"pfeillinks", "Left"},
    {"linkspfeil", "Left"},
    {"leftarrow", "Left"},
    {"arrowleft", "Left"},
    {"rechts", "Right"},
    {"pfeilrechts", "Right"},
    {"rechtspfeil", "Right"},
    {"rightarrow", "Right"},
    {"arrowright", "Right"},
    {"oben", "Up"},
    {"hoch", "Up"},
    {"rauf", "Up"},
    {"pfeilhoch", "Up"},
    {"pfeiloben", "Up"},
    {"uparrow", "Up"},
    {"arrowup", "Up"},
    {"unten", "Down"},
    {"runter", "Down"},
    {"pfeilrunter", "Down"},
    {"pfeilunten", "Down"},
    {"downarrow", "Down"},
    {"arrowdown", "Down"},
    {"leertaste", "Space"},
    {"leer", "Space"},
    {"leerzeichen", "Space"},
    {"spacebar", "Space"},
    {"eingabe", "Return"},
    {"eingabetaste", "Return"},
    {"enter", "Return"},
    {"esc", "Escape"},
    {"abbrechen", "Escape"},
    {"entf", "Delete"},
    {"entfernen", "Delete"},
    {"loeschen", "Delete"},
    {"del", "Delete"},
    {"einfg", "Insert"},
    {"einfuegen", "Insert"},
    {"ins", "Insert"},
    {"pos1", "Home"},
    {"anfang", "Home"},
    {"ende", "End"},
    {"bildauf", "Prior"},
    {"bildhoch", "Prior"},
    {"pageup", "Prior"},
    {"pgup", "Prior"},
    {"bildab", "Next"},
    {"bildrunter", "Next"},
    {"pagedown", "Next"},
    {"pgdn", "Next"},
    {"ruecktaste", "BackSpace"},
    {"zurueck", "BackSpace"},
    {"tabulator", "Tab"},
    {"umschalt", "LeftShift"},
    {"shift", "LeftShift"},
    {"rechtsumschalt", "RightShift"},
    {"strg", "LeftControl"},
    {"ctrl", "LeftControl"},
    {"control", "LeftControl"},
    {"steuerung", "LeftControl"},
    {"rechtsstrg", "RightControl"},
    {"alt", "LeftAlt"},
    {"altgr", "RightAlt"},
    {"win", "LeftSuper"},
    {"windows", "LeftSuper"},
    {"super", "LeftSuper"},
    {"meta", "LeftSuper"},
    {"druck", "PrintScreen"},
    {"drucken", "PrintScreen"},
    {"print", "PrintScreen"},
    {"feststell", "CapsLock"},
    {"feststelltaste", "CapsLock"},
    {"caps", "CapsLock"},
    {"menue", "Menu"},
    {"kontextmenue", "Menu"},
    {"numpadenter", "KP_Enter"},
    {"plus", "+"},
    {"minus", "-"},
    {"komma", ","},
    {"punkt", "."},
    {"stern", "*"},
    {"gleich", "="},
    {"schraegstrich", "/"},
    {"semikolon", ";"},
};

// Small letters, the umlauts and ß written out, and (in names of more than
// one character) no blanks, hyphens or underscores: "Bild auf" is "bildauf",
// "KP_Enter" is "kpenter", "Löschen" is "loeschen".
std::string vergleichsform(std::string_view s) {
  std::string form;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    // A single character is kept as it is, since "-" is a key name itself and would otherwise
    // become empty.
    if (s.size() > 1 && (c == ' ' || c == '-' || c == '_')) continue;
    // In UTF-8 these letters are two bytes, 0xC3 and one that tells them apart; the length is
    // checked before the second is read. Small and capital umlauts get the same replacement.
    if (c == '\xC3' && i + 1 < s.size()) {
      const char zweites = s[i + 1];
      const char* ersatz = zweites == '\xA4' || zweites == '\x84'   ? "ae"
                           : zweites == '\xB6' || zweites == '\x96' ? "oe"
                           : zweites == '\xBC' || zweites == '\x9C' ? "ue"
                           : zweites == '\x9F'                      ? "ss"
                                                                    : nullptr;
      if (ersatz) {
        form += ersatz;
        // Steps over the second byte, which would otherwise be added to the form after its
        // replacement. Other letters that begin with 0xC3 pass through unchanged, byte by byte.
        ++i;
        continue;
      }
    }
    form += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return form;
}

// The edit distance: the fewest bytes to insert, remove or replace to turn one text into the
// other. "lefft" and "left" are 1 apart. One row of the table is enough, because each row needs
// only the one before it.
std::size_t abstand(std::string_view a, std::string_view b) {
  std::vector<std::size_t> zeile(b.size() + 1);
  // The row for an empty `a`: reaching the first j bytes of `b` takes j insertions.
  for (std::size_t j = 0; j <= b.size(); ++j) zeile[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // The value up and to the left, saved before the row is overwritten.
    std::size_t diagonal = zeile[0];
    zeile[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // Still the previous row's value; it becomes the diagonal of the next column.
      const std::size_t oben = zeile[j];
      // In order: remove a byte of `a`, insert one of `b`, or go on from the diagonal, free when
      // the bytes are equal and 1 for a replacement.
      zeile[j] = std::min({oben + 1, zeile[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = oben;
    }
  }
  return zeile[b.size()];
}

}  // namespace

std::string vermuteterTastenname(std::string_view falsch) {
  if (falsch.find_first_not_of(' ') == std::string_view::npos) return "Space";  // " ", or nothing at all
  const std::string form = vergleichsform(falsch);
  // Has to come before the distances: "enter" would be nearest to "kpenter", 2 away, and lead to
  // the keypad's key instead of "Return".
  for (const auto& [wort, name] : woerter)
    if (wort == form) return std::string(name);
  const std::vector<std::string> namen = alleTastennamen();
  std::string bester;
  // The largest value there is, so the first name is taken whatever its distance, and the result
  // is a name even for input that resembles none.
  std::size_t kleinster = static_cast<std::size_t>(-1);
  for (const std::string& name : namen) {
    const std::size_t d = abstand(form, vergleichsform(name));
    // Strictly smaller, so the earlier name stays on a tie: "f13" is 1 away from "f1", "f3" and
    // "f10", and "F1" comes first in the list.
    if (d < kleinster) {
      kleinster = d;
      bester = name;
    }
  }
  return bester;
}

// Quotes the name as the client wrote it, not in its plain form, so that it can be found again in
// the client's code.
std::string tastennamenHinweis(std::string_view falsch) {
  return "\"" + std::string(falsch) + "\" ist kein Tastenname; gemeint ist vielleicht \"" +
         vermuteterTastenname(falsch) + "\"";
}

}  // namespace zeichenpult
