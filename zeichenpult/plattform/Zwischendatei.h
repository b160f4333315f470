#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace zeichenpult::plattform {

// The temp files that dateiErsetzen writes beside a target before they take
// its place: their names, and how a leftover of an earlier save is known (a
// process killed after the file got its name and before the rename).
//
// A name is ".zeichenpult-", 12 of [0-9a-z], ".tmp": hidden on POSIX, short
// beside a target name of 255 bytes, and of a form no other program uses.
// A leftover is a regular file of such a name last written longer ago than
// zwischendateiAlter: a save in another process writes its file within that
// time and renames it at once after the last write.

// A new name, differing between threads and processes; a name that is taken
// is passed by, never followed or overwritten, so it need not be hard to
// guess.
std::string zwischenname();

// Whether `name` (a name alone, no folder) has the form of zwischenname.
bool istZwischenname(std::string_view name);

inline constexpr std::chrono::minutes zwischendateiAlter{1};

// Removes the leftovers in `ordner` and nothing else; an entry that cannot
// be read or removed is left as it is. Any thread.
void liegengebliebeneEntfernen(const std::filesystem::path& ordner);

}  // namespace zeichenpult::plattform
