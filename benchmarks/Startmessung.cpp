// startmessung [NAME=WERT]... PROGRAMM
// Starts one program, with the variables given added to its environment, and
// writes how long it ran and its peak resident memory
// (whole microseconds and KiB) to standard output. A child's peak counts the memory of
// the process it was forked from, so the programs are started from this small
// one rather than from the benchmarks. The program's console input is at its
// end from the start: a client still waiting for input when the window goes
// would hold the end of the run for a second, which is no part of the start.
// The program must end by itself.
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const char* programm = argv[argc - 1];
  const auto anfang = std::chrono::steady_clock::now();
  const pid_t kind = fork();
  if (kind < 0) return 1;
  if (kind == 0) {
    const int nichts = open("/dev/null", O_RDWR);
    dup2(nichts, STDIN_FILENO);
    dup2(nichts, STDOUT_FILENO);
    for (int i = 1; i + 1 < argc; ++i) {
      char* gleich = std::strchr(argv[i], '=');
      if (!gleich) _exit(126);
      *gleich = '\0';
      setenv(argv[i], gleich + 1, 1);
    }
    execl(programm, programm, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage verbrauch{};
  if (wait4(kind, &status, 0, &verbrauch) != kind) return 1;
  const auto ende = std::chrono::steady_clock::now();
  const auto mikro = std::chrono::duration_cast<std::chrono::microseconds>(ende - anfang).count();
  char zeile[48];
  char* stelle = std::to_chars(zeile, zeile + 20, mikro).ptr;
  *stelle++ = ' ';
  stelle = std::to_chars(stelle, zeile + 41, verbrauch.ru_maxrss).ptr;
  *stelle++ = '\n';
  std::fwrite(zeile, 1, static_cast<std::size_t>(stelle - zeile), stdout);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
