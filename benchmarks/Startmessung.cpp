// Starts one program and writes how long it ran and its peak resident memory
// (whole microseconds and KiB) to standard output. A child's peak counts the memory of
// the process it was forked from, so the programs are started from this small
// one rather than from the benchmarks. The program gets a console input that
// stays open and silent, so a dialog waits, and must end by itself.
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  int eingabe[2];
  if (pipe(eingabe) != 0) return 1;
  const auto anfang = std::chrono::steady_clock::now();
  const pid_t kind = fork();
  if (kind < 0) return 1;
  if (kind == 0) {
    dup2(eingabe[0], STDIN_FILENO);
    const int nichts = open("/dev/null", O_WRONLY);
    dup2(nichts, STDOUT_FILENO);
    close(eingabe[1]);
    execl(argv[1], argv[1], static_cast<char*>(nullptr));
    _exit(127);
  }
  close(eingabe[0]);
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
