// The sandbox on Linux: bubblewrap for what a program sees, setrlimit for
// what it may use, a user of its own (when the checker runs as root, which no
// process limit would hold otherwise) or a session of its own for counting
// and ending its processes.
#include "pruefen/Sandkasten.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <fstream>
#include <sstream>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <set>
#include <mutex>
#include <ostream>
#include <thread>

namespace pruefen {
namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

constexpr const char* Bwrap = "/usr/bin/bwrap";
constexpr const char* Prlimit = "/usr/bin/prlimit";
// Users for the runs when the checker is root: a range that no system gives
// out, one user a run, so that each run's processes are its own to count.
constexpr std::uint32_t ErsterBenutzer = 1'500'000'000, Benutzerzahl = 500'000'000;

int pidfdOeffnen(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

// The fields of /proc/PID/stat after the command's name: state is field 3.
bool statLesen(int procfd, const char* pid, char& zustand, long& eltern, long& sitzung, long& threads) {
  char pfad[300];
  snprintf(pfad, sizeof pfad, "%s/stat", pid);
  const int fd = openat(procfd, pfad, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char text[1024];
  const ssize_t n = read(fd, text, sizeof text - 1);
  close(fd);
  if (n <= 0) return false;
  text[n] = '\0';
  const char* rest = strrchr(text, ')');
  if (!rest) return false;
  // state ppid pgrp session tty_nr tpgid flags minflt cminflt majflt cmajflt utime stime cutime cstime
  // priority nice num_threads
  long felder[18] = {};
  const char* stelle = rest + 2;
  const char* const ende = text + n;
  if (stelle + 2 > ende) return false;
  zustand = *stelle;
  stelle += 2;  // the state letter and its space
  for (int i = 1; i < 18; ++i) {
    const auto [weiter, fehler] = std::from_chars(stelle, ende, felder[i]);
    if (fehler != std::errc{}) return false;
    stelle = weiter + 1;
    if (stelle > ende) return false;
  }
  eltern = felder[1];
  sitzung = felder[3];
  threads = felder[17];
  return true;
}

// Every process of a user (root's runs) or of a session (the others') that
// has not ended, with its threads.
struct Zaehlung {
  bool NachBenutzer;
  long Schluessel;
};

long aufgabenZaehlen(const Zaehlung& z) {
  const int procfd = open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (procfd < 0) return 0;
  DIR* ordner = fdopendir(dup(procfd));
  long summe = 0;
  const uid_t ich = getuid();
  while (ordner) {
    dirent* eintrag = readdir(ordner);
    if (!eintrag) break;
    if (eintrag->d_name[0] < '0' || eintrag->d_name[0] > '9') continue;
    struct stat info;
    if (fstatat(procfd, eintrag->d_name, &info, 0) != 0) continue;
    if (z.NachBenutzer ? info.st_uid != static_cast<uid_t>(z.Schluessel) : info.st_uid != ich) continue;
    char zustand = 0;
    long eltern = 0, sitzung = 0, threads = 0;
    if (!statLesen(procfd, eintrag->d_name, zustand, eltern, sitzung, threads)) continue;
    if (!z.NachBenutzer && sitzung != z.Schluessel) continue;
    if (zustand == 'Z') continue;  // ended; its parent or the orphans' reaping takes it
    summe += threads > 0 ? threads : 1;
  }
  if (ordner) closedir(ordner);
  close(procfd);
  return summe;
}

void besitzGeben(const fs::path& ordner, uid_t benutzer) {
  std::error_code fehler;
  if (lchown(ordner.c_str(), benutzer, benutzer) != 0) return;
  for (auto it = fs::recursive_directory_iterator(ordner, fehler); !fehler && it != fs::end(it); it.increment(fehler))
    if (lchown(it->path().c_str(), benutzer, benutzer) != 0) return;
}

// The process controller's folder (cgroup v1 "pids" or v2) of this process's
// group, when a run may get a group of its own there: its pids.events then
// tells a fork refused at the limit, which a count now and then might miss,
// and its cgroup.procs every process still there. Empty where there is none
// or it may not be written (most users other than root).
fs::path prozessgruppenOrdner() {
  std::ifstream einhaengungen("/proc/self/mountinfo"), gruppen("/proc/self/cgroup");
  std::string zeile, v1, v2;
  while (std::getline(einhaengungen, zeile)) {
    const std::size_t trenner = zeile.find(" - ");
    if (trenner == std::string::npos) continue;
    std::istringstream links(zeile.substr(0, trenner)), rechts(zeile.substr(trenner + 3));
    std::string feld, ort, art, quelle, optionen;
    for (int i = 0; i < 5 && links >> feld; ++i)
      if (i == 4) ort = feld;
    rechts >> art >> quelle >> optionen;
    if (art == "cgroup" && ("," + optionen + ",").find(",pids,") != std::string::npos) v1 = ort;
    if (art == "cgroup2") v2 = ort;
  }
  std::vector<fs::path> kandidaten;
  while (std::getline(gruppen, zeile)) {
    const std::size_t a = zeile.find(':'), b = zeile.find(':', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    const std::string regler = "," + zeile.substr(a + 1, b - a - 1) + ",", pfad = zeile.substr(b + 1);
    if (!v1.empty() && regler.find(",pids,") != std::string::npos) kandidaten.insert(kandidaten.begin(), v1 + pfad);
    if (!v2.empty() && regler == ",,") kandidaten.push_back(v2 + pfad);
  }
  for (const fs::path& kandidat : kandidaten) {
    const fs::path probe = kandidat / ("zeichenpult-pruefen-probe-" + std::to_string(getpid()));
    if (mkdir(probe.c_str(), 0755) != 0) continue;
    const bool brauchbar =
        access((probe / "pids.max").c_str(), W_OK) == 0 && access((probe / "cgroup.procs").c_str(), W_OK) == 0;
    rmdir(probe.c_str());
    if (brauchbar) return kandidat;
  }
  return {};
}

bool schreiben(const fs::path& datei, const std::string& text) {
  std::ofstream aus(datei);
  aus << text;
  aus.close();
  return static_cast<bool>(aus);
}

// A run's own group: the processes in it, and how often a fork was refused.
// The whole numbers of a small file of the kernel's, in their order.
std::vector<long> zahlen(const fs::path& datei, std::vector<std::string>* woerter = nullptr) {
  std::ifstream ein(datei);
  std::vector<long> liste;
  for (std::string wort; ein >> wort;) {
    long zahl = 0;
    const auto [ende, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), zahl);
    if (fehler == std::errc{} && ende == wort.data() + wort.size()) {
      liste.push_back(zahl);
    } else if (woerter) {
      woerter->push_back(wort);
    }
  }
  return liste;
}

std::vector<pid_t> gruppenprozesse(const fs::path& gruppe) {
  std::vector<pid_t> liste;
  for (long pid : zahlen(gruppe / "cgroup.procs")) liste.push_back(static_cast<pid_t>(pid));
  return liste;
}

// pids.events: "max N", N the forks the limit refused.
long abgewiesen(const fs::path& gruppe) {
  std::vector<std::string> namen;
  const std::vector<long> werte = zahlen(gruppe / "pids.events", &namen);
  for (std::size_t i = 0; i < namen.size() && i < werte.size(); ++i)
    if (namen[i] == "max") return werte[i];
  return 0;
}

std::string signalname(int signal) {
  const char* kurz = sigabbrev_np(signal);
  return kurz ? std::string("SIG") + kurz : "Signal " + std::to_string(signal);
}

void grenzeSetzen(int art, rlim_t wert) {
  const rlimit grenze{wert, wert};
  setrlimit(art, &grenze);
}

}  // namespace

struct Sandkasten::Innen {
  bool mitBwrap = false;
  bool alsRoot = geteuid() == 0;
  long eigeneAufgaben = 0;  // the caller's own processes at the start, for RLIMIT_NPROC when not root
  std::atomic<std::uint32_t> naechster{0};
  fs::path prozessgruppen = prozessgruppenOrdner();

  // The watch over the runs' processes: one thread counts them all every
  // few milliseconds while a run is under way.
  struct Beobachtet {
    Zaehlung zaehlung;
    long grenze;
    bool erreicht = false;
  };
  std::mutex sperre;  // guards beobachtet, ende
  std::condition_variable wecker;
  std::map<int, Beobachtet> beobachtet;
  int naechsteNummer = 0;
  std::atomic<bool> ende{false};
  std::thread waechter;

  // The signals that stop the checker wait for a thread of their own, so
  // that a stop ends the runs and leaves no folder or group behind.
  sigset_t haltsignale, vorher;
  std::atomic<bool> abgebrochen{false};
  std::thread signalwaechter;
  void signaleAbwarten() {
    const timespec takt{0, 100'000'000};
    while (!ende) {
      if (sigtimedwait(&haltsignale, nullptr, &takt) > 0) abgebrochen = true;
    }
  }

  void wachen() {
    std::unique_lock lock(sperre);
    while (!ende) {
      if (beobachtet.empty()) {
        wecker.wait(lock);
        continue;
      }
      std::map<int, Beobachtet> jetzt = beobachtet;
      lock.unlock();
      for (auto& [nummer, b] : jetzt)
        if (aufgabenZaehlen(b.zaehlung) >= b.grenze) b.erreicht = true;
      lock.lock();
      for (auto& [nummer, b] : jetzt)
        if (b.erreicht && beobachtet.contains(nummer)) beobachtet[nummer].erreicht = true;
      wecker.wait_for(lock, std::chrono::milliseconds(15));
    }
  }

  // The runs' own children, each reaped by its run's thread; any other
  // child that ended is an orphan handed to this process: bubblewrap's
  // process 1 of a sandbox, which may end after the bwrap that started it.
  std::set<pid_t> kinder;  // guarded by sperre
  void waisenErnten() {
    for (;;) {
      siginfo_t info{};
      if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0) return;
      {
        std::lock_guard lock(sperre);
        if (kinder.contains(info.si_pid)) return;
      }
      waitpid(info.si_pid, nullptr, 0);
    }
  }

  // Ends every process of the run: as its own user, kill(-1) reaches them all
  // and nothing else; in a session of the caller's user, its process group.
  void alleBeenden(const Zaehlung& z) {
    if (!z.NachBenutzer) {
      kill(-static_cast<pid_t>(z.Schluessel), SIGKILL);
      return;
    }
    const gid_t gruppe = static_cast<gid_t>(z.Schluessel);
    const uid_t benutzer = static_cast<uid_t>(z.Schluessel);
    std::unique_lock lock(sperre);
    const pid_t helfer = fork();
    if (helfer == 0) {
      if (setresgid(gruppe, gruppe, gruppe) == 0 && setresuid(benutzer, benutzer, benutzer) == 0) kill(-1, SIGKILL);
      _exit(0);
    }
    if (helfer < 0) return;
    kinder.insert(helfer);
    lock.unlock();
    waitpid(helfer, nullptr, 0);
    lock.lock();
    kinder.erase(helfer);
  }

  uid_t benutzer(std::uint32_t laufnummer) const {
    return ErsterBenutzer + (static_cast<std::uint32_t>(getpid()) * 4096 + laufnummer) % Benutzerzahl;
  }
};

Sandkasten::Sandkasten(std::ostream& meldungen) : innen(std::make_unique<Innen>()) {
  // A run's processes that outlive their parent come here, not to the
  // system's first process (which in a container may never reap them), and
  // are reaped when they are counted.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  sigemptyset(&innen->haltsignale);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&innen->haltsignale, signal);
  pthread_sigmask(SIG_BLOCK, &innen->haltsignale, &innen->vorher);
  innen->signalwaechter = std::thread([this] { innen->signaleAbwarten(); });
  if (!innen->alsRoot) innen->eigeneAufgaben = aufgabenZaehlen(Zaehlung{true, static_cast<long>(getuid())});
  innen->waechter = std::thread([this] { innen->wachen(); });
  // A trial run: bwrap is there and may build its namespaces here.
  innen->mitBwrap = true;
  const fs::path nichts = "/dev/null";
  Sandkastenauftrag probe;
  probe.Befehl = {"/bin/true"};
  probe.Verzeichnis = "/";
  probe.Ausgabe = probe.Fehlerausgabe = nichts;
  probe.Grenzwerte.Prozesse = 16;
  Laufende ende;
  ende.Art = Laufende::Art::Startfehler;
  if (access(Bwrap, X_OK) == 0) ende = Ausfuehren(probe);
  if (ende.Art != Laufende::Art::Beendet || ende.Status != 0) {
    innen->mitBwrap = false;
    meldungen << "zeichenpult-pruefen: bubblewrap (" << Bwrap
              << ") kann hier keinen Sandkasten bauen; die Programme laufen ohne ihn, nur mit den Grenzen für Zeit, "
                 "Speicher, Dateien und Prozesse\n";
  }
}

Sandkasten::~Sandkasten() {
  {
    std::lock_guard lock(innen->sperre);
    innen->ende = true;
  }
  innen->wecker.notify_all();
  innen->waechter.join();
  innen->signalwaechter.join();
  // The last orphans, which may still be ending: every run is over, so any
  // child left is one.
  for (int versuch = 0; versuch < 200; ++versuch) {
    const pid_t geerntet = waitpid(-1, nullptr, WNOHANG);
    if (geerntet < 0) break;
    if (geerntet == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  pthread_sigmask(SIG_SETMASK, &innen->vorher, nullptr);
}

bool Sandkasten::Abgeschirmt() const { return innen->mitBwrap; }

bool Sandkasten::Abgebrochen() const { return innen->abgebrochen; }

std::vector<std::string> Sandkasten::Grundumgebung(const fs::path& heim) {
  return {"PATH=/usr/bin:/bin", "LANG=C.UTF-8", "LC_ALL=C.UTF-8", "TMPDIR=/tmp", "HOME=" + heim.string()};
}

Laufende Sandkasten::Ausfuehren(const Sandkastenauftrag& auftrag) {
  Laufende ende;
  if (innen->abgebrochen) {
    ende.Art = Laufende::Art::Startfehler;
    ende.Fehler = "abgebrochen";
    return ende;
  }
  const std::uint32_t laufnummer = innen->naechster++;
  const uid_t benutzer = innen->alsRoot ? innen->benutzer(laufnummer) : getuid();
  if (innen->alsRoot)
    for (const fs::path& ordner : auftrag.Schreibbar) besitzGeben(ordner, benutzer);

  std::vector<std::string> argumente;
  if (innen->mitBwrap) {
    argumente = {Bwrap, "--unshare-all", "--die-with-parent", "--ro-bind", "/usr", "/usr", "--ro-bind", "/etc", "/etc"};
    for (const char* wurzel : {"/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32"}) {
      std::error_code fehler;
      if (fs::is_symlink(wurzel, fehler)) {
        argumente.insert(argumente.end(), {"--symlink", fs::read_symlink(wurzel, fehler).string(), wurzel});
      } else if (fs::is_directory(wurzel, fehler)) {
        argumente.insert(argumente.end(), {"--ro-bind", wurzel, wurzel});
      }
    }
    argumente.insert(argumente.end(), {"--proc", "/proc", "--dev", "/dev", "--size",
                                       std::to_string(2 * auftrag.Grenzwerte.Dateigroesse), "--tmpfs", "/tmp"});
    for (const fs::path& pfad : auftrag.Lesbar) argumente.insert(argumente.end(), {"--ro-bind", pfad, pfad});
    for (const fs::path& pfad : auftrag.Schreibbar) argumente.insert(argumente.end(), {"--bind", pfad, pfad});
    argumente.insert(argumente.end(), {"--chdir", auftrag.Verzeichnis, "--"});
  }
  // RLIMIT_NPROC counts a user's processes, in a user namespace those of the
  // namespace: a caller who is not root sets it inside bubblewrap's, so that
  // each run has its own count and not a share of the caller's.
  const bool innenBegrenzt = innen->mitBwrap && !innen->alsRoot && access(Prlimit, X_OK) == 0;
  if (innenBegrenzt)
    argumente.insert(argumente.end(), {Prlimit, "--nproc=" + std::to_string(auftrag.Grenzwerte.Prozesse), "--"});
  argumente.insert(argumente.end(), auftrag.Befehl.begin(), auftrag.Befehl.end());
  std::vector<char*> argv, envp;
  for (std::string& a : argumente) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> umgebung = auftrag.Umgebung;
  for (std::string& u : umgebung) envp.push_back(u.data());
  envp.push_back(nullptr);

  const int ein = open(auftrag.Eingabe.empty() ? "/dev/null" : auftrag.Eingabe.c_str(), O_RDONLY | O_CLOEXEC);
  const int aus = open(auftrag.Ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int fehler = open(auftrag.Fehlerausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (ein < 0 || aus < 0 || fehler < 0) {
    for (int fd : {ein, aus, fehler})
      if (fd >= 0) close(fd);
    ende.Art = Laufende::Art::Startfehler;
    ende.Fehler = std::string("Dateien des Laufs: ") + strerror(errno);
    return ende;
  }
  const char* verzeichnis = auftrag.Verzeichnis.c_str();
  const bool mitBwrap = innen->mitBwrap, wechseln = innen->alsRoot;
  const pid_t eltern = getpid();
  const sigset_t* kindsignale = &innen->vorher;
  fs::path gruppe;
  int gruppenfd = -1;
  if (!innen->prozessgruppen.empty()) {
    gruppe =
        innen->prozessgruppen / ("zeichenpult-pruefen-" + std::to_string(getpid()) + "-" + std::to_string(laufnummer));
    if (mkdir(gruppe.c_str(), 0755) == 0 && schreiben(gruppe / "pids.max", std::to_string(auftrag.Grenzwerte.Prozesse)))
      gruppenfd = open((gruppe / "cgroup.procs").c_str(), O_WRONLY | O_CLOEXEC);
  }

  // With a group of its own the group refuses the fork beyond the limit and
  // counts it: the user's limit, checked first, stays one above.
  const bool mitGruppe = gruppenfd >= 0;
  const rlim_t prozesse = static_cast<rlim_t>(auftrag.Grenzwerte.Prozesse + (mitGruppe ? 1 : 0) +
                                              (innen->alsRoot ? 0 : innen->eigeneAufgaben));
  std::unique_lock kinderSperre(innen->sperre);  // the orphans' reaping must not take it
  const pid_t kind = fork();
  if (kind == 0) {
    // Only calls that are safe after fork in a program with threads.
    pthread_sigmask(SIG_SETMASK, kindsignale, nullptr);
    setsid();
    dup2(ein, 0);
    dup2(aus, 1);
    dup2(fehler, 2);
    if (gruppenfd >= 0) {
      // The child's number as text, by hand: nothing else is safe here.
      char text[16];
      int stelle = sizeof text;
      for (pid_t rest = getpid(); rest > 0 || stelle == sizeof text; rest /= 10) text[--stelle] = '0' + rest % 10;
      if (write(gruppenfd, text + stelle, sizeof text - stelle) < 0) _exit(126);
    }
    syscall(SYS_close_range, 3U, ~0U, 0U);
    grenzeSetzen(RLIMIT_CORE, 0);
    grenzeSetzen(RLIMIT_AS, static_cast<rlim_t>(auftrag.Grenzwerte.Speicher));
    grenzeSetzen(RLIMIT_FSIZE, static_cast<rlim_t>(auftrag.Grenzwerte.Dateigroesse));
    if (!innenBegrenzt) grenzeSetzen(RLIMIT_NPROC, prozesse);
    if (wechseln && (setgroups(0, nullptr) != 0 || setresgid(benutzer, benutzer, benutzer) != 0 ||
                     setresuid(benutzer, benutzer, benutzer) != 0))
      _exit(126);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != eltern) _exit(126);
    if (!mitBwrap && chdir(verzeichnis) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  for (int fd : {ein, aus, fehler, gruppenfd})
    if (fd >= 0) close(fd);
  if (kind > 0) innen->kinder.insert(kind);
  kinderSperre.unlock();
  if (kind < 0) {
    ende.Art = Laufende::Art::Startfehler;
    ende.Fehler = strerror(errno);
    return ende;
  }

  const Zaehlung zaehlung{wechseln, wechseln ? static_cast<long>(benutzer) : static_cast<long>(kind)};
  // A run in a group of its own needs no count now and then: the group
  // tells a refused fork and holds every process.
  int nummer = -1;
  if (!mitGruppe) {
    std::lock_guard lock(innen->sperre);
    nummer = innen->naechsteNummer++;
    innen->beobachtet[nummer] = Innen::Beobachtet{zaehlung, static_cast<long>(auftrag.Grenzwerte.Prozesse)};
  }
  innen->wecker.notify_all();

  const int pidfd = pidfdOeffnen(kind);
  const Uhr::time_point frist =
      Uhr::now() + std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(auftrag.Sekunden));
  bool grenze = false, zeit = false, halt = false;
  int status = 0;
  for (;;) {
    const pid_t beendet = waitpid(kind, &status, WNOHANG);
    if (beendet == kind || (beendet < 0 && errno != EINTR)) break;
    if (mitGruppe) {
      grenze = abgewiesen(gruppe) > 0;
    } else {
      std::lock_guard lock(innen->sperre);
      grenze = innen->beobachtet[nummer].erreicht;
    }
    zeit = Uhr::now() >= frist;
    halt = innen->abgebrochen;
    if (grenze || zeit || halt) {
      kill(kind, SIGKILL);
      if (!mitGruppe) innen->alleBeenden(zaehlung);
      waitpid(kind, &status, 0);
      break;
    }
    pollfd warten{pidfd, POLLIN, 0};
    poll(&warten, pidfd >= 0 ? 1 : 0, 10);
  }
  if (pidfd >= 0) close(pidfd);
  if (mitGruppe) {
    grenze = grenze || abgewiesen(gruppe) > 0;
  } else {
    std::lock_guard lock(innen->sperre);
    grenze = grenze || innen->beobachtet[nummer].erreicht;
    innen->beobachtet.erase(nummer);
  }
  // Whatever the run left behind goes with it.
  for (int versuch = 0; versuch < 200; ++versuch) {
    if (mitGruppe) {
      const std::vector<pid_t> uebrig = gruppenprozesse(gruppe);
      if (uebrig.empty()) break;
      for (pid_t pid : uebrig) kill(pid, SIGKILL);
    } else {
      innen->alleBeenden(zaehlung);
      if (aufgabenZaehlen(zaehlung) == 0) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!gruppe.empty()) rmdir(gruppe.c_str());
  {
    std::lock_guard lock(innen->sperre);
    innen->kinder.erase(kind);
  }
  innen->waisenErnten();

  if (halt) {
    ende.Art = Laufende::Art::Startfehler;
    ende.Fehler = "abgebrochen";
  } else if (zeit) {
    ende.Art = Laufende::Art::Zeitlimit;
  } else if (grenze) {
    ende.Art = Laufende::Art::Prozessgrenze;
  } else if (WIFSIGNALED(status)) {
    ende.Art = Laufende::Art::Signal;
    ende.Signal = WTERMSIG(status);
  } else {
    ende.Status = WEXITSTATUS(status);
    if (ende.Status == 126 || ende.Status == 127) {
      ende.Art = Laufende::Art::Startfehler;
      ende.Fehler = "Status " + std::to_string(ende.Status) + " beim Start";
    } else if (mitBwrap && ende.Status > 128 && ende.Status < 128 + 65) {
      // bubblewrap reports a program that a signal ended as 128 + the signal.
      ende.Art = Laufende::Art::Signal;
      ende.Signal = ende.Status - 128;
    }
  }
  if (ende.Art == Laufende::Art::Signal) ende.Signalname = signalname(ende.Signal);
  return ende;
}

}  // namespace pruefen
