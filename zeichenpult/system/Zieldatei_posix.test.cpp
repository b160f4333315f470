#include "zeichenpult/system/Zieldatei.h"

#include "zeichenpult/system/Zwischendatei.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace zeichenpult::plattform {
namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> bild{'P', '4', '\n', '1', ' ', '1', '\n', 0x80};

std::string lesen(const fs::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(datei), {}};
}

std::string bildtext() { return {bild.begin(), bild.end()}; }

// Every entry below a folder, with its kind and, for a link, where it points:
// what a save must leave as it was, temp files included.
std::vector<std::string> inhalt(const fs::path& ordner, const fs::path& wurzel) {
  std::vector<std::string> eintraege;
  for (const auto& e : fs::directory_iterator(ordner)) {
    const fs::file_type art = e.symlink_status().type();
    std::string zeile = e.path().lexically_relative(wurzel).string() + " " + std::to_string(static_cast<int>(art));
    if (art == fs::file_type::symlink) zeile += " -> " + fs::read_symlink(e.path()).string();
    eintraege.push_back(zeile);
    if (art == fs::file_type::directory) {
      const std::vector<std::string> darin = inhalt(e.path(), wurzel);
      eintraege.insert(eintraege.end(), darin.begin(), darin.end());
    }
  }
  std::sort(eintraege.begin(), eintraege.end());
  return eintraege;
}

std::vector<std::string> inhalt(const fs::path& ordner) { return inhalt(ordner, ordner); }

class ZieldateiTest : public ::testing::Test {
protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    std::replace(name.begin(), name.end(), '/', '-');
    ordner = fs::temp_directory_path() / ("zieldatei-" + name + "-" + std::to_string(std::random_device{}()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
  }
  void TearDown() override { fs::remove_all(ordner); }

  fs::path ordner;
};

// What stands at the path, made by the test, and a word the reason must hold.
struct Verweigerung {
  const char* fall;
  std::function<void(const fs::path& ordner, const fs::path& ziel)> aufbauen;
  const char* grund;
};

void socketAnlegen(const fs::path&, const fs::path& ziel) {
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  std::strncpy(adresse.sun_path, ziel.c_str(), sizeof adresse.sun_path - 1);
  ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0) << std::strerror(errno);
  ::close(s);
}

const Verweigerung verweigerungen[] = {
    {"directory",
     [](const fs::path&, const fs::path& ziel) {
       fs::create_directory(ziel);
       std::ofstream(ziel / "drin") << "x";
     },
     "Ordner"},
    {"fifo", [](const fs::path&, const fs::path& ziel) { ASSERT_EQ(::mkfifo(ziel.c_str(), 0644), 0); }, "FIFO"},
    {"socket", socketAnlegen, "Socket"},
    {"link_to_dev_null", [](const fs::path&, const fs::path& ziel) { fs::create_symlink("/dev/null", ziel); },
     "Geraet"},
    {"link_to_a_pipe",  // as /dev/stdout is, on a pipe: the link leads to no path
     [](const fs::path&, const fs::path& ziel) {
       static int rohr[2] = {-1, -1};
       if (rohr[0] < 0) {
         ASSERT_EQ(::pipe(rohr), 0);
       }
       fs::create_symlink("/proc/self/fd/" + std::to_string(rohr[1]), ziel);
     },
     "Pipe (FIFO)"},
    {"link_to_a_directory",
     [](const fs::path& ordner, const fs::path& ziel) {
       fs::create_directory(ordner / "d");
       fs::create_symlink("d", ziel);
     },
     "Ordner"},
    {"dangling_link", [](const fs::path&, const fs::path& ziel) { fs::create_symlink("fehlt.png", ziel); },
     "ins Leere"},
    {"link_to_a_missing_folder",
     [](const fs::path&, const fs::path& ziel) { fs::create_symlink("fehlt/bild.png", ziel); }, "ins Leere"},
    {"link_loop",
     [](const fs::path& ordner, const fs::path& ziel) {
       fs::create_symlink(ziel.filename(), ordner / "zurueck");
       fs::create_symlink("zurueck", ziel);
     },
     "im Kreis"},
};

void PrintTo(const Verweigerung& v, std::ostream* aus) { *aus << v.fall; }

class VerweigerungTest : public ZieldateiTest, public ::testing::WithParamInterface<Verweigerung> {};

// Nothing is written to what stands there, and nothing is left beside it.
TEST_P(VerweigerungTest, RefusedAndLeftAsItWas) {
  const fs::path ziel = ordner / "bild.png";
  GetParam().aufbauen(ordner, ziel);
  const std::vector<std::string> vorher = inhalt(ordner);
  // A FIFO with a reader: anything written would arrive here.
  const int leser = fs::is_fifo(fs::symlink_status(ziel)) ? ::open(ziel.c_str(), O_RDONLY | O_NONBLOCK) : -1;

  const std::string grund = dateiErsetzen(ziel.string(), bild);
  EXPECT_NE(grund.find(GetParam().grund), std::string::npos) << grund;
  EXPECT_EQ(grund.find('\n'), std::string::npos);
  EXPECT_EQ(inhalt(ordner), vorher);
  if (leser >= 0) {
    char puffer[16];
    EXPECT_LE(::read(leser, puffer, sizeof puffer), 0);
    ::close(leser);
  }
}

INSTANTIATE_TEST_SUITE_P(WhatStandsThere, VerweigerungTest, ::testing::ValuesIn(verweigerungen),
                         [](const auto& info) { return std::string(info.param.fall); });

TEST_F(ZieldateiTest, AMissingFolderIsNamed) {
  EXPECT_EQ(dateiErsetzen((ordner / "fehlt" / "bild.png").string(), bild), "den Ordner gibt es nicht");
  EXPECT_TRUE(inhalt(ordner).empty());
}

// Through a chain of links, relative and in other folders: the file at the
// end gets the picture and keeps its mode, the links stay links, and no
// folder keeps anything more.
TEST_F(ZieldateiTest, WritesThroughLinksToTheFileAtTheEnd) {
  fs::create_directories(ordner / "a");
  fs::create_directories(ordner / "b");
  const fs::path datei = ordner / "a" / "bild.png";
  std::ofstream(datei) << "alt";
  ASSERT_EQ(::chmod(datei.c_str(), 0640), 0);
  fs::create_symlink("../a/bild.png", ordner / "b" / "verweis");
  fs::create_symlink(ordner / "b" / "verweis", ordner / "weiter");
  const std::vector<std::string> vorher = inhalt(ordner);

  EXPECT_EQ(dateiErsetzen((ordner / "weiter").string(), bild), "");
  EXPECT_EQ(lesen(datei), bildtext());
  EXPECT_EQ(inhalt(ordner), vorher);
  struct stat stand {};
  ASSERT_EQ(::stat(datei.c_str(), &stand), 0);
  EXPECT_EQ(stand.st_mode & 07777, 0640u);
}

// A replaced file keeps its mode and, where the process may give it, its owner.
TEST_F(ZieldateiTest, AReplacedFileKeepsModeAndOwner) {
  const fs::path datei = ordner / "bild.png";
  std::ofstream(datei) << "alt";
  ASSERT_EQ(::chmod(datei.c_str(), 0604), 0);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(datei.c_str(), 12345, 23456), 0);
  }
  struct stat vorher {};
  ASSERT_EQ(::stat(datei.c_str(), &vorher), 0);

  EXPECT_EQ(dateiErsetzen(datei.string(), bild), "");
  EXPECT_EQ(lesen(datei), bildtext());
  struct stat nachher {};
  ASSERT_EQ(::stat(datei.c_str(), &nachher), 0);
  EXPECT_NE(nachher.st_ino, vorher.st_ino);  // replaced, not written into
  EXPECT_EQ(nachher.st_mode & 07777, 0604u);
  EXPECT_EQ(nachher.st_uid, vorher.st_uid);
  EXPECT_EQ(nachher.st_gid, vorher.st_gid);
}

// A file the process may not write, in a folder where it may make files:
// refused, as the kernel would refuse writing into it. Root may write any
// file, so as root the save runs in a child under an unprivileged user id.
TEST_F(ZieldateiTest, AFileTheProcessMayNotWriteIsRefused) {
  const fs::path datei = ordner / "bild.png";
  std::ofstream(datei) << "alt";
  ASSERT_EQ(::chmod(ordner.c_str(), 0777), 0);
  const auto speichernUndPruefen = [&] {
    const std::string grund = dateiErsetzen(datei.string(), bild);
    return grund.empty() ? 1 : grund.find("Schreiberlaubnis") == std::string::npos ? 2 : 0;
  };
  if (::geteuid() == 0) {
    ASSERT_EQ(::chmod(datei.c_str(), 0644), 0);  // root's own file, which others may only read
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      constexpr uid_t niemand = 65534;
      if (::setgroups(0, nullptr) != 0 || ::setgid(niemand) != 0 || ::setuid(niemand) != 0) ::_exit(3);
      ::_exit(speichernUndPruefen());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saved, 2: another reason, 3: no unprivileged user";
  } else {
    ASSERT_EQ(::chmod(datei.c_str(), 0444), 0);
    EXPECT_EQ(speichernUndPruefen(), 0);
  }
  EXPECT_EQ(lesen(datei), "alt");
  EXPECT_EQ(inhalt(ordner), std::vector<std::string>{"bild.png 1"});
}

// The longest name a folder takes, 255 bytes: the temp file's name is short.
TEST_F(ZieldateiTest, ANameOf255BytesIsWrittenAndReplaced) {
  const std::string name = std::string(251, 'n') + ".png";
  ASSERT_EQ(name.size(), 255u);
  for (int mal = 0; mal < 2; ++mal) {
    EXPECT_EQ(dateiErsetzen((ordner / name).string(), bild), "") << mal;
    EXPECT_EQ(lesen(ordner / name), bildtext());
    EXPECT_EQ(inhalt(ordner), std::vector<std::string>{name + " 1"});
  }
}

bool hatUnbenannteDateien(const fs::path& ordner) {
  const int probe = ::open(ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (probe >= 0) ::close(probe);
  return probe >= 0;
}

// 30 times a child that saves in a loop, killed with SIGKILL at a random
// moment; `speichern` saves the child's i-th picture.
void dreissigMalToeten(const std::function<void(int mal, int i)>& speichern) {
  std::mt19937 zufall{std::random_device{}()};
  for (int mal = 0; mal < 30; ++mal) {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0)
      for (int i = 0;; ++i) speichern(mal, i);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(500, 5000)(zufall)));
    ASSERT_EQ(::kill(kind, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  }
}

// Saves over a picture killed at random moments may leave temp files
// (between naming one and the rename), the last of them a moment ago; the
// next save into the folder, at once, removes them all, since their writers'
// locks died with them.
TEST_F(ZieldateiTest, TheNextSaveRemovesWhatKilledSavesLeft) {
  if (!hatUnbenannteDateien(ordner)) GTEST_SKIP() << "no unnamed files in " << ordner;
  const fs::path ziel = ordner / "bild.png";
  ASSERT_EQ(dateiErsetzen(ziel.string(), bild), "");
  dreissigMalToeten([&](int, int) { dateiErsetzen(ziel.string(), bild); });
  EXPECT_EQ(dateiErsetzen(ziel.string(), bild), "");
  EXPECT_EQ(lesen(ziel), bildtext());
  EXPECT_EQ(inhalt(ordner), std::vector<std::string>{"bild.png 1"});
}

// Where the folder has unnamed files, a picture that did not exist gets its
// file as its name at once: saves of new pictures killed at random moments
// leave no temp file, not even for a moment.
TEST_F(ZieldateiTest, KilledSavesOfNewPicturesLeaveNothing) {
  if (!hatUnbenannteDateien(ordner)) GTEST_SKIP() << "no unnamed files in " << ordner;
  dreissigMalToeten([&](int mal, int i) {
    dateiErsetzen((ordner / (std::to_string(mal) + "-" + std::to_string(i) + ".png")).string(), bild);
  });
  for (const auto& e : fs::directory_iterator(ordner)) {
    EXPECT_EQ(e.path().extension(), ".png") << e.path();
    EXPECT_EQ(lesen(e.path()), bildtext()) << e.path();
  }
}

// Saves over pictures in one folder at the same time, from two threads and
// a child process: each one's clean-up passes the others' temp files, so
// every save works and nothing but the pictures is left.
TEST_F(ZieldateiTest, SavesAtTheSameTimeKeepEachOthersTempFiles) {
  constexpr int mal = 300;
  const auto speichern = [&](const char* name) {
    int fehlschlaege = 0;
    for (int i = 0; i < mal; ++i) fehlschlaege += !dateiErsetzen((ordner / name).string(), bild).empty();
    return fehlschlaege;
  };
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) ::_exit(speichern("c.png") == 0 ? 0 : 1);
  int imFaden = -1;
  std::thread faden([&] { imFaden = speichern("a.png"); });
  EXPECT_EQ(speichern("b.png"), 0);
  faden.join();
  EXPECT_EQ(imFaden, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "failed saves in the child";
  EXPECT_EQ(inhalt(ordner), (std::vector<std::string>{"a.png 1", "b.png 1", "c.png 1"}));
}

// A temp file of the given kind, written, then set `alter` back in time;
// open and locked as its writer holds it when `gesperrt`.
struct Zwischenfall {
  const char* fall;
  Zwischenart art;
  bool gesperrt;
  std::chrono::seconds alter;
  bool bleibt;
};

const Zwischenfall zwischenfaelle[] = {
    {"left_at_once", Zwischenart::gesperrt, false, {}, false},
    {"left_long_ago", Zwischenart::gesperrt, false, zwischendateiAlter * 6, false},
    {"of_a_running_save", Zwischenart::gesperrt, true, {}, true},
    {"of_a_long_save", Zwischenart::gesperrt, true, zwischendateiAlter * 6, true},
    // named before its lock: young ones are spared, since their writer may
    // not hold the lock yet
    {"named_first_young", Zwischenart::erstBenannt, false, {}, true},
    {"named_first_old", Zwischenart::erstBenannt, false, zwischendateiAlter * 6, false},
    {"named_first_old_locked", Zwischenart::erstBenannt, true, zwischendateiAlter * 6, true},
};

void PrintTo(const Zwischenfall& z, std::ostream* aus) { *aus << z.fall; }

class ZwischendateiTest : public ZieldateiTest, public ::testing::WithParamInterface<Zwischenfall> {};

// The lock is held here through another open of the file, as the writer in
// another process or thread holds it.
TEST_P(ZwischendateiTest, ASaveRemovesATempFileOnlyWhenItsWriterIsGone) {
  const Zwischenfall& z = GetParam();
  const fs::path datei = ordner / zwischenname(z.art);
  std::ofstream(datei) << "x";
  fs::last_write_time(datei, fs::file_time_type::clock::now() - z.alter);
  const int fd = ::open(datei.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  if (z.gesperrt) {
    ASSERT_EQ(sperren(fd), 0);
  }
  EXPECT_EQ(dateiErsetzen((ordner / "bild.png").string(), bild), "");
  EXPECT_EQ(fs::exists(datei), z.bleibt);
  ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ZwischendateiTest, ::testing::ValuesIn(zwischenfaelle),
                         [](const auto& info) { return std::string(info.param.fall); });

// Only regular files of the temp files' form go: not a look-alike of another
// program, nor an entry of the form that is no file (a directory, a link, a
// FIFO), nor the file a link of the form points to.
TEST_F(ZieldateiTest, ASaveLeavesWhatIsNoTempFileOfItsOwn) {
  for (const char* name :
       {".zpabcdefgh", ".zeichenpult-abcdefghijk.tmp", ".zeichenpult-abcdefghijklm.tmp",
        ".zeichenpult-ABCDEFGHIJKL.tmp", ".zeichenpult-abcdefghij-l.tmp", "zeichenpult-abcdefghijkl.tmp",
        ".zeichenpult-abcdefghijkl.tmp~", ".zeichenpult-abcdefghijkl.png", ".zeichenpult-abcdefghijkl.x.tmp",
        ".zeichenpult-abcdefghijkl.n.tmp.tmp"})
    std::ofstream(ordner / name) << "fremd";
  fs::create_directory(ordner / zwischenname(Zwischenart::gesperrt));
  fs::create_symlink(".zpabcdefgh", ordner / zwischenname(Zwischenart::gesperrt));
  ASSERT_EQ(::mkfifo((ordner / zwischenname(Zwischenart::gesperrt)).c_str(), 0644), 0);
  for (const auto& e : fs::directory_iterator(ordner))
    fs::last_write_time(e.path(), fs::file_time_type::clock::now() - zwischendateiAlter * 6);
  std::vector<std::string> bleibt = inhalt(ordner);
  bleibt.push_back("bild.png 1");
  std::sort(bleibt.begin(), bleibt.end());

  EXPECT_EQ(dateiErsetzen((ordner / "bild.png").string(), bild), "");
  EXPECT_EQ(inhalt(ordner), bleibt);
}

}  // namespace
}  // namespace zeichenpult::plattform
