/*
 * Renders a Klassenergebnis as terminal text, JSON, CSV or an HTML page. Names and reasons pass
 * through the escaper of their format (zeile, JsonText, csvFeld, html), and each of these runs
 * gueltig first, so broken bytes from a submission cannot spoil a report. The first three reports
 * are built purely in memory; the HTML one also writes files, the difference pictures first and
 * index.html last.
 */
#include "pruefen/Bericht.h"

#include "vergleich/Diffbild.h"

#include <fstream>

namespace pruefen {
namespace {

namespace fs = std::filesystem;

// The text with every byte that is not part of a well-formed UTF-8
// character replaced by U+FFFD.
std::string gueltig(const std::string& text) {
  std::string aus;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A continuation byte
    // such as 0xA0 fits no pattern and gets 0, as do 0xF8 and above.
    std::size_t laenge = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // The length is checked before any text[i + k] is read. 0xC0 and 0xC1 could only spell ASCII
    // in two bytes, which UTF-8 forbids: C0 AF would be a '/'.
    bool gut = laenge > 0 && i + laenge <= text.size() && !(laenge == 2 && c < 0xC2);
    for (std::size_t k = 1; gut && k < laenge; ++k) gut = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (gut && laenge == 3) {
      const unsigned char d = static_cast<unsigned char>(text[i + 1]);
      // After E0 a second byte below A0 would encode a value under 0x800, which fits two bytes;
      // after ED one from A0 up would be a surrogate, U+D800 to U+DFFF.
      gut = !(c == 0xE0 && d < 0xA0) && !(c == 0xED && d >= 0xA0);
    }
    if (gut && laenge == 4) {
      const unsigned char d = static_cast<unsigned char>(text[i + 1]);
      // After F0 a second byte below 90 means a value under 0x10000, too small for four bytes; F4
      // followed by 90 or more, and F5 to F7, lie beyond U+10FFFF.
      gut = !(c == 0xF0 && d < 0x90) && !(c == 0xF4 && d >= 0x90) && c <= 0xF4;
    }
    if (gut) {
      aus.append(text, i, laenge);
      i += laenge;
    } else {
      aus += "\xEF\xBF\xBD";
      // Skips one byte only, so the next is tried as a new start: ED A0 80 becomes three U+FFFD,
      // and a letter after a cut-off character survives.
      ++i;
    }
  }
  return aus;
}

// One line for a terminal: well-formed UTF-8 without control characters,
// which a student's exception message could bring to move the cursor or
// retitle the teacher's window.
std::string zeile(const std::string& text) {
  std::string aus;
  for (char c : gueltig(text)) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Bytes of longer characters are 0x80 or more, so testing byte by byte splits none. Line
    // breaks and tabs are replaced too, which keeps the result on one line.
    aus += u < 0x20 || u == 0x7F ? std::string("\xEF\xBF\xBD") : std::string(1, c);
  }
  return aus;
}

std::string zahl(long long wert) { return std::to_string(wert); }

// Both kinds of quotes are escaped, so the result fits attribute values as well as text.
std::string html(const std::string& text) {
  std::string aus;
  for (char c : gueltig(text)) {
    switch (c) {
      case '&': aus += "&amp;"; break;
      case '<': aus += "&lt;"; break;
      case '>': aus += "&gt;"; break;
      case '"': aus += "&quot;"; break;
      case '\'': aus += "&#39;"; break;
      default: aus += c;
    }
  }
  return aus;
}

std::string csvFeld(const std::string& text) {
  // The apostrophe goes in before the quoting and so lands inside the quotes: =HYPERLINK("x")
  // becomes "'=HYPERLINK(""x"")".
  std::string g = gueltig(text);
  // A field that a spreadsheet would take for a formula stays text.
  if (!g.empty() && (g.front() == '=' || g.front() == '+' || g.front() == '-' || g.front() == '@')) g = std::string(1, '\'') + g;
  if (g.find_first_of(";\"\r\n") == std::string::npos) return g;
  std::string aus = "\"";
  for (char c : g) aus += c == '"' ? std::string("\"\"") : std::string(1, c);
  return aus + "\"";
}

}  // namespace

std::string JsonText(const std::string& text) {
  std::string aus = "\"";
  for (char c : gueltig(text)) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      aus += '\\';
      aus += c;
    } else if (c == '\n') {
      aus += "\\n";
    } else if (c == '\t') {
      aus += "\\t";
    } else if (c == '\r') {
      aus += "\\r";
    } else if (u < 0x20 || u == 0x7F) {
      const char* ziffern = "0123456789abcdef";
      aus += "\\u00";
      aus += ziffern[u >> 4];
      aus += ziffern[u & 0xF];
    } else {
      aus += c;
    }
  }
  return aus + "\"";
}

std::string Textbericht(const Klassenergebnis& klasse) {
  std::string aus;
  for (const Abgabeergebnis& a : klasse.Abgaben)
    aus += zeile(a.Name) + ": " + (a.Bestanden() ? "bestanden" : zeile(a.Grund)) + "\n";
  return aus + zahl(klasse.Bestanden()) + " bestanden, " + zahl(klasse.NichtBestanden()) + " nicht bestanden\n";
}

std::string Jsonbericht(const Klassenergebnis& klasse) {
  const auto grund = [](const std::string& g) { return g.empty() ? std::string("null") : JsonText(g); };
  std::string aus = "{\"abgaben\": [";
  for (std::size_t i = 0; i < klasse.Abgaben.size(); ++i) {
    const Abgabeergebnis& a = klasse.Abgaben[i];
    // The std::string in the middle is needed: two plain literals cannot be joined with +.
    aus += (i ? ", " : "") + std::string("{\"name\": ") + JsonText(a.Name) +
           ", \"bestanden\": " + (a.Bestanden() ? "true" : "false") + ", \"ergebnis\": \"" +
           std::string(Ergebnisname(a.Art)) + "\", \"grund\": " + grund(a.Grund) + ", \"szenarien\": [";
    for (std::size_t k = 0; k < a.Szenarien.size(); ++k) {
      const Szenarioergebnis& s = a.Szenarien[k];
      aus += (k ? ", " : "") + std::string("{\"name\": ") + JsonText(s.Name) + ", \"ergebnis\": \"" +
             std::string(Ergebnisname(s.Art)) + "\", \"grund\": " + grund(s.Grund) +
             ", \"verschieden\": " + (s.Verschieden ? zahl(*s.Verschieden) : "null") + ", \"bereich\": ";
      if (s.Bereich) {
        const auto& b = *s.Bereich;
        aus += '[';
        for (std::size_t e = 0; e < b.size(); ++e) {
          if (e) aus += ", ";
          aus += zahl(b[e]);
        }
        aus += ']';
      } else {
        aus += "null";
      }
      aus += "}";
    }
    aus += "]}";
  }
  aus += "], \"bestanden\": ";
  aus += zahl(klasse.Bestanden());
  aus += ", \"nicht_bestanden\": ";
  aus += zahl(klasse.NichtBestanden());
  aus += "}\n";
  return aus;
}

std::string Csvbericht(const Klassenergebnis& klasse) {
  // A hex escape takes in every hex digit that follows. "\xBFname" works because n is none; a
  // heading starting with a to f or a digit would need a split literal.
  std::string aus = "\xEF\xBB\xBFname;bestanden;ergebnis;grund";
  for (const std::string& s : klasse.Szenarien) {
    aus += ';';
    aus += csvFeld(s);
  }
  aus += "\r\n";
  for (const Abgabeergebnis& a : klasse.Abgaben) {
    aus += csvFeld(a.Name) + ";" + (a.Bestanden() ? "ja" : "nein") + ";" + std::string(Ergebnisname(a.Art)) + ";" +
           csvFeld(a.Grund);
    // Results are written in the submission's own order without looking at names, so each
    // submission needs one per entry of klasse.Szenarien, in the same order, or the columns shift.
    for (const Szenarioergebnis& s : a.Szenarien) {
      aus += ';';
      aus += Ergebnisname(s.Art);
    }
    aus += "\r\n";
  }
  return aus;
}

std::string HtmlberichtSchreiben(const Klassenergebnis& klasse, const fs::path& ordner) {
  std::error_code f;
  // A folder that exists already is no error here.
  fs::create_directories(ordner, f);
  if (f) return ordner.string() + ": " + f.message();
  std::string seite =
      "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>Prüfung der Abgaben</title>\n"
      "<style>\nbody { font-family: sans-serif; margin: 1em; }\ntable { border-collapse: collapse; }\n"
      "th, td { border: 1px solid #999; padding: 0.3em 0.6em; vertical-align: top; text-align: left; }\n"
      ".bestanden { background: #dfd; }\n.nicht { background: #fdd; }\nfigure { margin: 0.3em 0; }\n"
      "img { image-rendering: pixelated; max-width: 100%; }\n.fehlt { color: #c00; }\n</style>\n</head>\n<body>\n"
      "<h1>Prüfung der Abgaben</h1>\n<p>" +
      zahl(klasse.Bestanden()) + " bestanden, " + zahl(klasse.NichtBestanden()) +
      " nicht bestanden. Die Bilder: erwartet | abgegeben | Unterschied (rot fehlt, blau zu viel).</p>\n"
      "<table>\n<thead><tr><th>Name</th><th>Ergebnis</th><th>Grund</th>";
  for (const std::string& s : klasse.Szenarien) seite += "<th>" + html(s) + "</th>";
  seite += "</tr></thead>\n<tbody>\n";
  for (std::size_t i = 0; i < klasse.Abgaben.size(); ++i) {
    const Abgabeergebnis& a = klasse.Abgaben[i];
    seite += "<tr class=\"abgabe " + std::string(a.Bestanden() ? "bestanden" : "nicht") + "\"><td>" + html(a.Name) +
             "</td><td>" + std::string(Ergebnisname(a.Art)) + "</td><td>" + html(a.Grund) + "</td>";
    for (std::size_t k = 0; k < a.Szenarien.size(); ++k) {
      const Szenarioergebnis& s = a.Szenarien[k];
      seite += "<td>" + std::string(Ergebnisname(s.Art));
      for (std::size_t b = 0; b < s.Unterschiede.size(); ++b) {
        const Bildunterschied& u = s.Unterschiede[b];
        // Numbers only in the file names: any student's name is a good URL then.
        const std::string datei = "unterschied-" + zahl(static_cast<long long>(i + 1)) + "-" +
                                  zahl(static_cast<long long>(k + 1)) + "-" + zahl(static_cast<long long>(b + 1)) +
                                  ".png";
        // The first picture that fails ends the report before index.html is touched; pictures
        // written until then stay in the folder.
        const std::string fehler = vergleich::Diffbild::Aus(u.Erwartet, u.Ist).Schreiben((ordner / datei).string());
        if (!fehler.empty()) return datei + ": " + fehler;
        const std::string titel = a.Name + ", " + s.Name + (u.Bild.empty() ? "" : ", " + u.Bild);
        // If the picture does not load, the handler puts a red note in its place. The browser
        // first decodes the entities of the attribute, then runs the script, so the span's markup
        // is escaped once. datei needs no escaping: it holds only letters, digits, hyphens and a
        // dot.
        seite += "<figure><img src=\"" + datei + "\" alt=\"" + html(titel) +
                 "\" onerror=\"this.outerHTML='&lt;span class=&quot;fehlt&quot;&gt;Bild fehlt: " + datei +
                 "&lt;/span&gt;'\"><figcaption>" + html(u.Bild.empty() ? "letztes Bild" : u.Bild) +
                 "</figcaption></figure>";
      }
      seite += "</td>";
    }
    seite += "</tr>\n";
  }
  seite += "</tbody>\n</table>\n</body>\n</html>\n";
  std::ofstream aus(ordner / "index.html", std::ios::binary | std::ios::trunc);
  aus << seite;
  // Closing flushes the buffer, so a full disk may show only now; the state has to be tested after
  // it.
  aus.close();
  if (!aus) return (ordner / "index.html").string() + ": lässt sich nicht schreiben";
  return "";
}

}  // namespace pruefen
