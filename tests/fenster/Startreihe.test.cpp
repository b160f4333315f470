// Starts a board over and over on X servers that reset whenever their last
// client leaves, as Xvfb does when started without -noreset (as xvfb-run and
// graders start it). The test never connects to them, so each start meets a
// server with no other client: a start that lets the client count fall to
// nothing on its way to the window falls into a reset, now and then. Two
// servers, one row of starts on each, keep the test short on two cores.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// An Xvfb of its own, which picks a free display number and names it.
class Xserver {
public:
  Xserver() {
    int nummer[2];
    if (pipe(nummer) != 0) return;
    prozess = fork();
    if (prozess == 0) {
      close(nummer[0]);
      const int nichts = open("/dev/null", O_RDWR);
      dup2(nichts, STDOUT_FILENO);
      dup2(nichts, STDERR_FILENO);
      const std::string fd = std::to_string(nummer[1]);
      execl(XVFB_PROGRAMM, XVFB_PROGRAMM, "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(nummer[1]);
    // The number comes once the server takes connections.
    char zeile[32] = {};
    for (std::size_t gelesen = 0; gelesen + 1 < sizeof zeile && !std::strchr(zeile, '\n');) {
      const ssize_t n = read(nummer[0], zeile + gelesen, sizeof zeile - 1 - gelesen);
      if (n <= 0) break;
      gelesen += static_cast<std::size_t>(n);
    }
    close(nummer[0]);
    if (const char* ende = std::strchr(zeile, '\n'))
      anzeige.append(":").append(zeile, static_cast<std::size_t>(ende - zeile));
  }
  ~Xserver() {
    if (prozess <= 0) return;
    kill(prozess, SIGTERM);
    waitpid(prozess, nullptr, 0);
  }
  Xserver(const Xserver&) = delete;
  Xserver& operator=(const Xserver&) = delete;

  std::string anzeige;  // empty when the server did not start

private:
  pid_t prozess = -1;
};

struct Ausgang {
  bool erfolgreich = false;
  std::string fehlerausgabe;
};

// Runs the start probe to its end in that environment, with its standard error.
Ausgang starten(char* const* umgebung) {
  Ausgang ausgang;
  int fehler[2];
  if (pipe2(fehler, O_CLOEXEC) != 0) return ausgang;
  const pid_t kind = fork();
  if (kind == 0) {
    const int nichts = open("/dev/null", O_RDWR);
    dup2(nichts, STDIN_FILENO);
    dup2(nichts, STDOUT_FILENO);
    dup2(fehler[1], STDERR_FILENO);
    execle(STARTPROBE_PROGRAMM, STARTPROBE_PROGRAMM, static_cast<char*>(nullptr), umgebung);
    _exit(127);
  }
  close(fehler[1]);
  char puffer[512];
  for (ssize_t n; (n = read(fehler[0], puffer, sizeof puffer)) > 0;) ausgang.fehlerausgabe.append(puffer, n);
  close(fehler[0]);
  int status = 0;
  ausgang.erfolgreich = kind > 0 && waitpid(kind, &status, 0) == kind && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return ausgang;
}

struct Reihe {
  int fehlschlaege = 0;
  std::string ersteMeldung;
};

// Starts in a row on one display, each after the one before has ended.
Reihe reihe(const std::string& anzeige, int starts) {
  std::vector<std::string> texte{"DISPLAY=" + anzeige};
  for (char** v = environ; *v; ++v)
    if (std::strncmp(*v, "DISPLAY=", 8) != 0) texte.emplace_back(*v);
  std::vector<char*> umgebung;
  for (std::string& t : texte) umgebung.push_back(t.data());
  umgebung.push_back(nullptr);
  Reihe r;
  for (int i = 0; i < starts; ++i) {
    const Ausgang ausgang = starten(umgebung.data());
    if (ausgang.erfolgreich) continue;
    if (r.fehlschlaege++ == 0) r.ersteMeldung = ausgang.fehlerausgabe;
  }
  return r;
}

TEST(Startreihe, EveryStartOnAServerThatResetsSucceeds) {
  constexpr int startsJeServer = 500;
  std::array<Xserver, 2> server;
  for (const Xserver& s : server) ASSERT_FALSE(s.anzeige.empty()) << "Xvfb did not start";
  std::array<Reihe, 2> reihen;
  {
    std::vector<std::jthread> faeden;
    for (std::size_t i = 0; i < server.size(); ++i)
      faeden.emplace_back([&, i] { reihen[i] = reihe(server[i].anzeige, startsJeServer); });
  }
  for (std::size_t i = 0; i < server.size(); ++i)
    EXPECT_EQ(reihen[i].fehlschlaege, 0) << "of " << startsJeServer << " starts on " << server[i].anzeige
                                         << "; the first one that failed said:\n"
                                         << reihen[i].ersteMeldung;
}

}  // namespace
