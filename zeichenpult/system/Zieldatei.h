#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zeichenpult::plattform {

// Writes daten to the file at pfad as a careful editor saves: through
// symbolic links to the file they end at (the links stay), into a new file
// beside that one which then takes its place at once, with the mode (and,
// where the process may set it, the owner) of the file it replaces. Refuses,
// writing nothing: a directory, FIFO, socket or device, a link that leads
// nowhere or round in a circle, and an existing file the process may not
// write. The new file has no name while it is written where the file system
// allows (Linux: O_TMPFILE), and a new target gets it as its name at once;
// else it has a temp file's name (Zwischendatei.h) until the rename. Only a
// process killed in that span leaves the temp file behind, and each save
// that works removes the leftovers of its folder: on POSIX those whose
// writer's lock is gone, however young; on Windows those a minute old.
// On Windows a file that another program holds open (an image viewer) is
// tried again for a second, then refused: "die Datei ist in einem anderen
// Programm geöffnet". Answers an empty text when it worked, else the reason:
// a short German phrase, no line break. Any thread.
std::string dateiErsetzen(const std::string& pfad, std::span<const std::uint8_t> daten);

}  // namespace zeichenpult::plattform
