#include "zeichenpult/system/Zwischendatei.h"

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#endif

#include <cstdint>
#include <optional>
#include <random>
#include <system_error>

namespace zeichenpult::plattform {
namespace {

constexpr std::string_view vorne = ".zeichenpult-", hintenGesperrt = ".tmp", hintenErstBenannt = ".n.tmp";
constexpr std::string_view zeichen = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t zufallszeichen = 12;

// The kind of a name of the temp files' form, none for any other name.
std::optional<Zwischenart> zwischenart(std::string_view name) {
  if (name.size() <= vorne.size() + zufallszeichen || !name.starts_with(vorne)) return {};
  const std::string_view mitte = name.substr(vorne.size(), zufallszeichen);
  if (mitte.find_first_not_of(zeichen) != std::string_view::npos) return {};
  const std::string_view hinten = name.substr(vorne.size() + zufallszeichen);
  if (hinten == hintenGesperrt) return Zwischenart::gesperrt;
  if (hinten == hintenErstBenannt) return Zwischenart::erstBenannt;
  return {};
}

#ifdef _WIN32
// A folder entry's name as bytes where it is ASCII (as every temp file's
// name is), else empty: a name is UTF-16, which no narrow text may be able
// to carry.
std::string ascii(const std::filesystem::path& name) {
  std::string text;
  for (const auto c : name.native()) {
    if (static_cast<std::uint32_t>(c) > 0x7F) return {};
    text += static_cast<char>(c);
  }
  return text;
}
#else
bool gleich(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the file was last written within zwischendateiAlter (or, by a
// clock set back, in the future).
bool jung(const struct stat& stand) {
  struct timespec jetzt {};
  if (::clock_gettime(CLOCK_REALTIME, &jetzt) != 0) return true;
  return jetzt.tv_sec - stand.st_mtim.tv_sec <= zwischendateiAlter.count();
}

// Removes the entry `name` of `ordner` when it is a leftover.
void entfernenWennLiegengeblieben(int ordner, const char* name, Zwischenart art) {
  struct stat vorher {};
  if (::fstatat(ordner, name, &vorher, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(vorher.st_mode)) return;
  if (art == Zwischenart::erstBenannt && jung(vorher)) return;
  // Not blocking on a FIFO or a lock that replaced the file meanwhile.
  const int fd = ::openat(ordner, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat offen {
  }, jetzt{};
  // The file is unlinked only while this lock shows its writer gone and its
  // name still names it: a writer that renamed its file and ended meanwhile
  // frees the lock of a file that is now the picture, under another name.
  if (::fstat(fd, &offen) == 0 && gleich(offen, vorher) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::fstatat(ordner, name, &jetzt, AT_SYMLINK_NOFOLLOW) == 0 && gleich(jetzt, offen))
    ::unlinkat(ordner, name, 0);
  ::close(fd);
}
#endif

}  // namespace

std::string zwischenname(Zwischenart art) {
  // Seeded once a thread: the random device, the clock and the thread's
  // stack mixed; then each name one step of splitmix64, a well-mixed word.
  thread_local std::uint64_t stand = [] {
    const auto jetzt = std::chrono::steady_clock::now().time_since_epoch().count();
    int hier = 0;
    return static_cast<std::uint64_t>(std::random_device{}()) << 32 ^ static_cast<std::uint64_t>(jetzt) ^
           reinterpret_cast<std::uintptr_t>(&hier);
  }();
  stand += 0x9E3779B97F4A7C15u;
  std::uint64_t z = stand;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9u;
  z = (z ^ z >> 27) * 0x94D049BB133111EBu;
  z ^= z >> 31;
  std::string name(vorne);
  for (std::size_t i = 0; i < zufallszeichen; ++i, z /= zeichen.size()) name += zeichen[z % zeichen.size()];
  name += art == Zwischenart::gesperrt ? hintenGesperrt : hintenErstBenannt;
  return name;
}

#ifdef _WIN32
void liegengebliebeneEntfernen(const std::filesystem::path& ordner) {
  namespace fs = std::filesystem;
  std::error_code fehler;
  const auto jetzt = fs::file_time_type::clock::now();
  for (fs::directory_iterator e(ordner, fehler), ende; !fehler && e != ende; e.increment(fehler)) {
    std::error_code egal;
    if (!zwischenart(ascii(e->path().filename())) || !e->is_regular_file(egal) || e->is_symlink(egal)) continue;
    const auto geschrieben = e->last_write_time(egal);
    if (!egal && jetzt - geschrieben > zwischendateiAlter) fs::remove(e->path(), egal);
  }
}
#else
int sperren(int fd) {
  while (::flock(fd, LOCK_EX) != 0)
    if (errno != EINTR) return errno;
  return 0;
}

void liegengebliebeneEntfernen(int ordner) {
  const int lesbar = ::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lesbar < 0) return;
  DIR* eintraege = ::fdopendir(lesbar);
  if (!eintraege) {
    ::close(lesbar);
    return;
  }
  while (const dirent* e = ::readdir(eintraege))
    if (const auto art = zwischenart(e->d_name)) entfernenWennLiegengeblieben(lesbar, e->d_name, *art);
  ::closedir(eintraege);
}
#endif

}  // namespace zeichenpult::plattform
