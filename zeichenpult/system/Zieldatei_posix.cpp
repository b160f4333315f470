#include "zeichenpult/system/Zieldatei.h"

#include "zeichenpult/system/Fehlertext.h"
#include "zeichenpult/system/Zwischendatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <memory>

namespace zeichenpult::plattform {
namespace {

// A descriptor closed on every way out, or earlier by schliessen().
class Deskriptor {
public:
  explicit Deskriptor(int fd = -1) : fd(fd) {}
  ~Deskriptor() {
    if (fd >= 0) ::close(fd);
  }
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;

  int nummer() const { return fd; }
  // Takes `neu` in place of the descriptor held so far.
  void setzen(int neu) {
    if (fd >= 0) ::close(fd);
    fd = neu;
  }
  void schliessen() { setzen(-1); }
  // The delayed write error that a close would tell (NFS reports it there),
  // while the descriptor and the lock on its file stay: a duplicate of it
  // is closed.
  int pruefen() const {
    const int kopie = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (kopie < 0) return errno;
    return ::close(kopie) == 0 ? 0 : errno;
  }

private:
  int fd;
};

const char* artText(mode_t art) {
  if (S_ISDIR(art)) return "dort steht ein Ordner";
  if (S_ISFIFO(art)) return "dort steht eine Pipe (FIFO)";
  if (S_ISSOCK(art)) return "dort steht ein Socket";
  if (S_ISCHR(art) || S_ISBLK(art)) return "dort steht ein Geraet";
  return "dort steht keine gewoehnliche Datei";
}

constexpr int namensversuche = 100;

// Owner and mode of the replaced file (the owner only where the process may
// give it), then the data.
int fuellen(int fd, const struct stat* alt, std::span<const std::uint8_t> daten) {
  if (alt) {
    // The owner first: giving one clears the setuid and setgid bits, which
    // the mode then sets again.
    [[maybe_unused]] const int egal = ::fchown(fd, alt->st_uid, alt->st_gid);
    if (::fchmod(fd, alt->st_mode & 07777) != 0) return errno;
  }
  while (!daten.empty()) {
    const ssize_t n = ::write(fd, daten.data(), daten.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    daten = daten.subspan(static_cast<std::size_t>(n));
  }
  return 0;
}

#ifdef O_TMPFILE
// The data in a file that has no name until it is complete, open and locked
// in `datei` (Zwischendatei.h). A new target then gets it as its own name at
// once, so that a process that ends meanwhile leaves nothing; else it gets a
// temp file's name, set in `name`, for the rename over the target (`name`
// stays empty when the file is in place already). Answers -1 when the file
// system or the system has no such files.
int unbenanntSchreiben(int ordner, const struct stat* alt, std::span<const std::uint8_t> daten,
                       const std::string& zielname, Deskriptor& datei, std::string& name) {
  datei.setzen(::openat(ordner, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (datei.nummer() < 0) return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? -1 : errno;
  if (const int fehler = sperren(datei.nummer())) return fehler;
  if (const int fehler = fuellen(datei.nummer(), alt, daten)) return fehler;
  if (const int fehler = datei.pruefen()) return fehler;
  char quelle[32] = "/proc/self/fd/";
  const std::size_t laenge = sizeof "/proc/self/fd/" - 1;
  *std::to_chars(quelle + laenge, quelle + sizeof quelle - 1, datei.nummer()).ptr = '\0';
  // -1 when it cannot be named this way (no /proc to name it through).
  const auto benennen = [&](const std::string& als) {
    if (::linkat(AT_FDCWD, quelle, ordner, als.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    return errno == EEXIST ? EEXIST : -1;
  };
  // A target made meanwhile by another is replaced as an existing one is.
  if (!alt) {
    const int fehler = benennen(zielname);
    if (fehler != EEXIST) return fehler;
  }
  for (int versuch = 0; versuch < namensversuche; ++versuch) {
    name = zwischenname(Zwischenart::gesperrt);
    const int fehler = benennen(name);
    if (fehler != EEXIST) {
      if (fehler) name.clear();
      return fehler;
    }
  }
  name.clear();
  return EEXIST;
}
#endif

// The data in a new file of a temp file's name, open and locked in `datei`,
// removed again when writing fails. The name comes before the lock here, so
// it is of the form that clean-ups spare while it is young.
int benanntSchreiben(int ordner, const struct stat* alt, std::span<const std::uint8_t> daten, Deskriptor& datei,
                     std::string& name) {
  datei.setzen(-1);
  for (int versuch = 0; versuch < namensversuche && datei.nummer() < 0; ++versuch) {
    name = zwischenname(Zwischenart::erstBenannt);
    datei.setzen(::openat(ordner, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666));
    if (datei.nummer() < 0 && errno != EEXIST) return errno;
  }
  if (datei.nummer() < 0) return EEXIST;
  int fehler = sperren(datei.nummer());
  if (!fehler) fehler = fuellen(datei.nummer(), alt, daten);
  if (!fehler) fehler = datei.pruefen();
  if (fehler) ::unlinkat(ordner, name.c_str(), 0);
  return fehler;
}

// Folder and name of a path; the folder "." for a bare name.
std::pair<std::string, std::string> teilen(const std::string& pfad) {
  const std::size_t strich = pfad.rfind('/');
  if (strich == std::string::npos) return {".", pfad};
  return {strich == 0 ? "/" : pfad.substr(0, strich), pfad.substr(strich + 1)};
}

}  // namespace

std::string dateiErsetzen(const std::string& pfad, std::span<const std::uint8_t> daten) {
  if (pfad.empty()) return "kein Dateiname";
  std::string ziel = pfad;
  struct stat stand {};
  bool vorhanden = true;
  if (::lstat(pfad.c_str(), &stand) != 0) {
    if (errno != ENOENT) return fehlertext(errno);
    vorhanden = false;  // a new file; a missing folder shows when the file is made
  } else if (S_ISLNK(stand.st_mode)) {
    if (::stat(pfad.c_str(), &stand) != 0)
      return errno == ENOENT ? "die Verknuepfung zeigt ins Leere" : fehlertext(errno);
    // Before the link is resolved: /dev/stdout on a pipe leads to no path.
    if (!S_ISREG(stand.st_mode)) return artText(stand.st_mode);
    const std::unique_ptr<char, decltype(&std::free)> endziel(::realpath(pfad.c_str(), nullptr), &std::free);
    if (!endziel) return errno == ENOENT ? "die Verknuepfung zeigt ins Leere" : fehlertext(errno);
    ziel = endziel.get();
  }
  if (vorhanden && !S_ISREG(stand.st_mode)) return artText(stand.st_mode);
  // Write permission as the kernel grants it to this process's effective
  // ids: mode bits, ownership, a read-only mount, an immutable file.
  if (vorhanden && ::faccessat(AT_FDCWD, ziel.c_str(), W_OK, AT_EACCESS) != 0) return fehlertext(errno);

  const auto [ordnerpfad, zielname] = teilen(ziel);
  if (zielname.empty()) return "kein Dateiname";
#ifdef O_PATH
  Deskriptor ordner(::open(ordnerpfad.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
#else
  Deskriptor ordner(::open(ordnerpfad.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
#endif
  if (ordner.nummer() < 0) return fehlertext(errno);

  const struct stat* alt = vorhanden ? &stand : nullptr;
  // The written file, locked until it has taken the target's place.
  Deskriptor datei;
  std::string name;
  int fehler = -1;
#ifdef O_TMPFILE
  fehler = unbenanntSchreiben(ordner.nummer(), alt, daten, zielname, datei, name);
#endif
  if (fehler < 0) fehler = benanntSchreiben(ordner.nummer(), alt, daten, datei, name);
  if (fehler) return fehlertext(fehler);
  if (!name.empty() && ::renameat(ordner.nummer(), name.c_str(), ordner.nummer(), zielname.c_str()) != 0) {
    fehler = errno;
    ::unlinkat(ordner.nummer(), name.c_str(), 0);
    return fehlertext(fehler);
  }
  // The data were checked before the file was named; only the lock goes.
  datei.schliessen();
  // A save killed between naming its file and the rename left it behind.
  liegengebliebeneEntfernen(ordner.nummer());
  return {};
}

}  // namespace zeichenpult::plattform
