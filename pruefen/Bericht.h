#pragma once

#include "pruefen/Ergebnis.h"

#include <filesystem>
#include <string>

namespace pruefen {

// The reports of a checked class. Plain functions of the result; any thread.

// One line a submission, "NAME: bestanden" or "NAME: " and its reason, then
// "N bestanden, M nicht bestanden"; control characters and bytes that are no
// UTF-8 shown as U+FFFD.
std::string Textbericht(const Klassenergebnis& klasse);

// One JSON object on one line, with its line end:
// {"abgaben": [{"name", "bestanden", "ergebnis", "grund", "szenarien": [{"name",
// "ergebnis", "grund", "verschieden", "bereich"}]}], "bestanden", "nicht_bestanden"}.
// A passed one's grund is null, as verschieden and bereich where no picture differs.
std::string Jsonbericht(const Klassenergebnis& klasse);

// A grade book's table: UTF-8 with a byte order mark, ';' between the fields
// and CR LF after each row, as spreadsheet programs with German settings read
// it; a header row, then a row a submission: name, bestanden (ja/nein),
// ergebnis, grund, and one column per scenario with its result. A field
// beginning with = + - @ gets a ' before it, so that no formula runs.
std::string Csvbericht(const Klassenergebnis& klasse);

// index.html in ordner (made if missing): the class table, and beside each
// differing picture its three panels (expected, handed in, difference) as a
// PNG file in the same folder, so the page opens from the disk without a
// server. Empty when it worked, else why not (German).
std::string HtmlberichtSchreiben(const Klassenergebnis& klasse, const std::filesystem::path& ordner);

// text as a JSON string with its quotes; bytes that are no UTF-8 become U+FFFD.
std::string JsonText(const std::string& text);

}  // namespace pruefen
