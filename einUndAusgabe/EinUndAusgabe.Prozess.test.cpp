// The reader and writer against what only POSIX systems show: terminals,
// memory limits and broken pipes.
#include "einUndAusgabe/EinUndAusgabe.h"

#include "einUndAusgabe/EinUndAusgabe.testhilfe.h"
#include "einUndAusgabe/Terminal.testhilfe.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace einUndAusgabe::test {
namespace {

// --- at a terminal ---------------------------------------------------------------

TEST(EinUndAusgabeAmTerminal, EndOfInputDoesNotLastAndReadingGoesOn) {
  Terminal terminal;
  auto eua = New(terminal.Programmseite());
  terminal.Tippen(
      "abc\n\x04"
      "42\n\x04"
      "2.5\n");
  EXPECT_EQ(eua.LeseString(), "abc");
  EXPECT_EQ(eua.LeseString(), "");
  EXPECT_FALSE(eua.AmEnde());
  EXPECT_EQ(eua.LeseInteger(), 42);
  EXPECT_EQ(eua.LeseInteger(), -1);
  EXPECT_FALSE(eua.AmEnde());
  EXPECT_EQ(eua.LeseFloat(), 2.5f);
}

TEST(EinUndAusgabeAmTerminal, LineTypedInPiecesComesWhole) {
  Terminal terminal;
  auto eua = New(terminal.Programmseite());
  terminal.Tippen(
      "ab\x04"
      "cd\n");  // Ctrl+D inside a line hands over what was typed so far
  EXPECT_EQ(eua.LeseString(), "abcd");
}

// A terminal hands out one typed line a read: the next waits in the terminal.
TEST(EinUndAusgabeAmTerminal, InputWaitsWhileTypedLinesAreUnread) {
  Terminal terminal;
  auto eua = New(terminal.Programmseite());
  EXPECT_FALSE(eua.EingabeWartet());
  terminal.Tippen("eins\nzwei\n");
  EXPECT_EQ(eua.LeseString(), "eins");
  EXPECT_TRUE(eua.EingabeWartet());
  EXPECT_EQ(eua.LeseString(), "zwei");
  EXPECT_FALSE(eua.EingabeWartet());
}

TEST(EinUndAusgabeAmTerminal, HangUpEndsForGood) {
  Terminal terminal;
  auto eua = New(terminal.Programmseite());
  terminal.Tippen("letzte\n");
  EXPECT_EQ(eua.LeseString(), "letzte");
  terminal.Auflegen();
  for (int mal = 0; mal < 2; ++mal) {
    EXPECT_EQ(eua.LeseString(), "");
    EXPECT_TRUE(eua.AmEnde());
  }
}

// --- endless input -----------------------------------------------------------------

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool mitSanitizer = true;  // they reserve far more address space than any limit here
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool mitSanitizer = true;
#else
constexpr bool mitSanitizer = false;
#endif
#else
constexpr bool mitSanitizer = false;
#endif

long adressraum() {  // of this process, in bytes
  long seiten = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld", &seiten) != 1) seiten = 0;
    std::fclose(statm);
  }
  return seiten * ::sysconf(_SC_PAGESIZE);
}

// A child process under an address-space limit 96 MiB above what it uses
// reads a line of 192 MiB: it must get the line cut at the cap, then the next
// line, and end normally.
TEST(EinUndAusgabeEndlos, LineBeyondTheCapNeedsBoundedMemory) {
  if (mitSanitizer) GTEST_SKIP() << "an address-space limit cannot hold under a sanitizer";
  constexpr std::size_t mib = std::size_t{1} << 20;
  Rohr rohr;
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {  // never returns into the test runner
    rohr.SchreibendeSchliessen();
    const rlim_t grenze = static_cast<rlim_t>(adressraum()) + 96 * mib;
    const rlimit begrenzt{grenze, grenze};
    if (::setrlimit(RLIMIT_AS, &begrenzt) != 0) ::_exit(3);
    try {
      auto eua = New(rohr.Lesen());
      const std::string erste = eua.LeseString();
      const bool richtig = erste.size() == EinUndAusgabe::Zeilengrenze &&
                           erste.find_first_not_of('x') == std::string::npos && eua.LeseString() == "danach";
      ::_exit(richtig ? 0 : 1);
    } catch (...) {
      ::_exit(2);  // out of memory
    }
  }
  rohr.LeseendeSchliessen();
  // A child that gave up leaves a pipe without reader: its status tells why.
  struct sigaction ignorieren {
  }, vorher{};
  ignorieren.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignorieren, &vorher);
  std::string block(mib, 'x');
  for (int i = 0; i <= 192; ++i) {
    if (i == 192) block = "\ndanach\n";
    if (rohSchreiben(rohr.Schreiben(), block.data(), block.size()) != static_cast<long>(block.size())) break;
  }
  rohr.SchreibendeSchliessen();
  ::sigaction(SIGPIPE, &vorher, nullptr);
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: wrong lines, 2: out of memory, 3: no limit";
}

// --- output gone -------------------------------------------------------------------

bool pipeSignalAnstehend() {
  sigset_t anstehend;
  sigpending(&anstehend);
  return sigismember(&anstehend, SIGPIPE) == 1;
}

bool pipeSignalGesperrt() {
  sigset_t maske;
  pthread_sigmask(SIG_BLOCK, nullptr, &maske);
  return sigismember(&maske, SIGPIPE) == 1;
}

// Under SIGPIPE's default disposition, which would end the process.
TEST(EinUndAusgabeOhneLeser, WritingIntoAPipeWithoutReaderNeitherKillsNorLeavesASignal) {
  struct sigaction standard {
  }, vorher{};
  standard.sa_handler = SIG_DFL;
  ASSERT_EQ(::sigaction(SIGPIPE, &standard, &vorher), 0);
  Rohr rohr;
  rohr.LeseendeSchliessen();
  auto eua = New(0, rohr.Schreiben());
  eua.Ausgeben("0 - Programm beenden\n");
  eua.Ausgeben(42);
  EXPECT_FALSE(pipeSignalAnstehend());
  EXPECT_FALSE(pipeSignalGesperrt());
  ::sigaction(SIGPIPE, &vorher, nullptr);
}

// A SIGPIPE the caller keeps blocked and pending is not the writer's to take.
TEST(EinUndAusgabeOhneLeser, LeavesASignalPendingFromBefore) {
  sigset_t nurPipe, vorher;
  sigemptyset(&nurPipe);
  sigaddset(&nurPipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &nurPipe, &vorher);
  ::raise(SIGPIPE);
  Rohr rohr;
  rohr.LeseendeSchliessen();
  auto eua = New(0, rohr.Schreiben());
  eua.Ausgeben("x");
  EXPECT_TRUE(pipeSignalAnstehend());
  EXPECT_TRUE(pipeSignalGesperrt());
  const timespec sofort{};
  sigtimedwait(&nurPipe, nullptr, &sofort);
  pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
}

}  // namespace
}  // namespace einUndAusgabe::test
