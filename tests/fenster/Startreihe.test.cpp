// Starts a board over and over on the X server that the test runs on, an Xvfb
// that xvfb-run started without -noreset. Such a server resets whenever its
// last client leaves, and this test connects to it never, so each start meets
// a server with no other client: a start that lets the client count fall to
// nothing on its way to the window falls into a reset, now and then.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

struct Ausgang {
  bool erfolgreich = false;
  std::string fehlerausgabe;
};

// Runs the start probe to its end, with its standard error.
Ausgang starten() {
  Ausgang ausgang;
  int fehler[2];
  if (pipe(fehler) != 0) return ausgang;
  const pid_t kind = fork();
  if (kind == 0) {
    const int nichts = open("/dev/null", O_RDWR);
    dup2(nichts, STDIN_FILENO);
    dup2(nichts, STDOUT_FILENO);
    dup2(fehler[1], STDERR_FILENO);
    close(fehler[0]);
    execl(STARTPROBE_PROGRAMM, STARTPROBE_PROGRAMM, static_cast<char*>(nullptr));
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

TEST(Startreihe, EveryStartOnAServerThatResetsSucceeds) {
  constexpr int starts = 1000;
  int fehlschlaege = 0;
  std::string ersteMeldung;
  for (int i = 0; i < starts; ++i) {
    const Ausgang ausgang = starten();
    if (ausgang.erfolgreich) continue;
    if (fehlschlaege++ == 0) ersteMeldung = ausgang.fehlerausgabe;
  }
  EXPECT_EQ(fehlschlaege, 0) << "of " << starts << " starts; the first one that failed said:\n" << ersteMeldung;
}

}  // namespace
