#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace zeichenpult::plattform {

// The temp files that dateiErsetzen writes beside a target before they take
// its place: their names, and how a leftover of an earlier save (a process
// killed after the file got its name and before the rename) is told from the
// file of a save that is still running.
//
// A name is ".zeichenpult-", 12 of [0-9a-z], then ".tmp" or ".n.tmp": hidden
// on POSIX, short beside a target name of 255 bytes, and of a form no other
// program uses.
//
// POSIX: the writer holds an exclusive lock (sperren) on its file from
// before the file has its name (".tmp": an unnamed file, named by linkat)
// until after the rename and the close; a killed writer's lock goes with
// it. So a regular file of the form whose lock can be had is a leftover,
// however young, and one whose lock is held is a save in progress, in this
// process or another. Where the file system has no unnamed files the writer
// makes the named file first and locks it at once (".n.tmp"); such a file is
// spared, locked or not, while it is younger than zwischendateiAlter, which
// covers that step.
//
// Windows: no lock tells, since the writer closes its file before the
// rename (MoveFileEx must open it for deletion); a leftover is a regular file
// of the form last written longer ago than zwischendateiAlter, by when a
// save in another process has long renamed its own.

// How a temp file got its name: as the writer's locked file (an unnamed file
// named when complete), or before the writer could lock it.
enum class Zwischenart { gesperrt, erstBenannt };

// A new name, differing between threads and processes; a name that is taken
// is passed by, never followed or overwritten, so it need not be hard to
// guess. By default of a file named before its writer locks it, as every
// one on Windows.
std::string zwischenname(Zwischenart art = Zwischenart::erstBenannt);

#ifdef _WIN32
inline constexpr std::chrono::minutes zwischendateiAlter{1};

// Removes the leftovers in `ordner` and nothing else; an entry that cannot
// be read or removed is left as it is. Any thread.
void liegengebliebeneEntfernen(const std::filesystem::path& ordner);
#else
inline constexpr std::chrono::seconds zwischendateiAlter{10};

// Takes the writer's exclusive lock on the open file `fd`; 0 or the errno.
// The lock belongs to the open file (flock): another open of the same file,
// also in this process, cannot have it until every descriptor of this one
// is closed.
int sperren(int fd);

// Removes the leftovers in the folder `ordner` (a descriptor, O_PATH will
// do) and nothing else: only regular files of the form, not through links,
// each unlinked only while its lock is had and its name still names it. An
// entry that cannot be read, locked or removed is left as it is. Any thread.
void liegengebliebeneEntfernen(int ordner);
#endif

}  // namespace zeichenpult::plattform
