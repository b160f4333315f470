// The sandbox on Windows: a job object for what a run may use (memory a
// process, processes at once) and for ending every process it started, and
// the wall time watched here. A run sees what its user sees; Schreibbar and
// Lesbar are not enforced, nor the file size (see the teachers' page).
#include "pruefen/Sandkasten.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace pruefen {
namespace {

namespace fs = std::filesystem;

// One argument as the C runtime splits a command line again.
std::wstring zitiert(const std::wstring& argument) {
  // Backslashes alone need no quoting, since they are literal unless a quote follows. The empty
  // argument does need it: without "" it would vanish from the command line.
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
  std::wstring aus = L"\"";
  std::size_t rueckstriche = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++rueckstriche;
      continue;
    }
    // A run of n backslashes is doubled only before a quote, with one more to escape the quote
    // itself: a\"b has n = 1 and is written with three backslashes before the quote. Before other
    // characters the run stays as it is.
    aus.append(c == L'"' ? 2 * rueckstriche + 1 : rueckstriche, L'\\');
    rueckstriche = 0;
    aus += c;
  }
  aus.append(2 * rueckstriche, L'\\');
  return aus + L"\"";
}

std::wstring breit(const std::string& utf8) {
  // MultiByteToWideChar fails for a length of zero, so empty text is answered first.
  if (utf8.empty()) return {};
  // This call only measures. The length is passed explicitly, so n counts no terminating null and
  // the string gets exactly its size.
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring aus(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), aus.data(), n);
  return aus;
}

HANDLE oeffnen(const fs::path& pfad, bool schreiben) {
  // The TRUE makes the handle inheritable; without it the child could not use it as a standard
  // stream.
  SECURITY_ATTRIBUTES erben{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  // An empty path means NUL: reading ends at once and writing is discarded. Output files are
  // emptied or created, while an input file must exist, or the result is INVALID_HANDLE_VALUE.
  return CreateFileW(pfad.empty() ? L"NUL" : pfad.wstring().c_str(), schreiben ? GENERIC_WRITE : GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE, &erben, schreiben ? CREATE_ALWAYS : OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The names of the exception codes a crashed program ends with.
std::string ausnahmename(DWORD code) {
  switch (code) {
    case 0xC0000005: return "STATUS_ACCESS_VIOLATION";
    case 0xC00000FD: return "STATUS_STACK_OVERFLOW";
    case 0xC0000094: return "STATUS_INTEGER_DIVIDE_BY_ZERO";
    case 0xC0000409: return "STATUS_STACK_BUFFER_OVERRUN";
    case 0xC0000017: return "STATUS_NO_MEMORY";
    case 0xC000001D: return "STATUS_ILLEGAL_INSTRUCTION";
    default: break;
  }
  char text[16];
  snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(code));
  return text;
}

// Set by the console's Ctrl+C, for the one checker of the process.
std::atomic<bool> abgebrochen{false};

// Windows calls this on a thread of its own, hence the atomic flag. TRUE keeps the default handler
// from ending the checker, so Ausfuehren can still end its job and return.
BOOL WINAPI halt(DWORD) {
  abgebrochen = true;
  return TRUE;
}

}  // namespace

// Empty because nothing is kept from one run to the next; the only shared state is the
// process-wide flag above.
struct Sandkasten::Innen {};

Sandkasten::Sandkasten(std::ostream& meldungen) : innen(std::make_unique<Innen>()) {
  SetConsoleCtrlHandler(halt, TRUE);
  meldungen << "zeichenpult-pruefen: unter Windows begrenzt ein Auftragsobjekt Speicher, Prozesse und Zeit; die "
               "Programme sehen aber, was der Benutzer sieht\n";
}

Sandkasten::~Sandkasten() { SetConsoleCtrlHandler(halt, FALSE); }

bool Sandkasten::Abgeschirmt() const { return false; }

bool Sandkasten::Abgebrochen() const { return abgebrochen; }

std::vector<std::string> Sandkasten::Grundumgebung(const fs::path& heim) {
  // The compiler's folder must stay in PATH: its DLLs lie there.
  std::vector<std::string> umgebung;
  // Only these names are passed on from the checker's environment, and those that are unset are
  // left out.
  for (const char* name : {"PATH", "SYSTEMROOT", "WINDIR", "COMSPEC", "PATHEXT", "SYSTEMDRIVE"})
    if (const char* wert = std::getenv(name)) umgebung.push_back(std::string(name) + "=" + wert);
  umgebung.push_back("TEMP=" + heim.string());
  umgebung.push_back("TMP=" + heim.string());
  umgebung.push_back("USERPROFILE=" + heim.string());
  return umgebung;
}

Laufende Sandkasten::Ausfuehren(const Sandkastenauftrag& auftrag) {
  Laufende ende;
  // Nothing here clears the flag, so after a Ctrl+C every later run ends here too, before anything
  // is created.
  if (abgebrochen) {
    ende.Art = Laufende::Art::Startfehler;
    ende.Fehler = "abgebrochen";
    return ende;
  }
  HANDLE auftragsobjekt = CreateJobObjectW(nullptr, nullptr);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION grenzen{};
  // KILL_ON_JOB_CLOSE ends the processes even if the checker itself dies, as its handle closes
  // then. DIE_ON_UNHANDLED_EXCEPTION lets a crash end the process without an error dialog, leaving
  // the exception code as exit status for the evaluation below.
  grenzen.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY | JOB_OBJECT_LIMIT_ACTIVE_PROCESS |
                                             JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE |
                                             JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
  // The program itself counts, so a limit of 1 lets it start no other process.
  grenzen.BasicLimitInformation.ActiveProcessLimit = static_cast<DWORD>(auftrag.Grenzwerte.Prozesse);
  grenzen.ProcessMemoryLimit = static_cast<SIZE_T>(auftrag.Grenzwerte.Speicher);
  // The job's messages tell a limit that was hit.
  HANDLE meldungen = CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1);
  // The port is attached before a process joins the job, so no limit message is missed.
  JOBOBJECT_ASSOCIATE_COMPLETION_PORT anschluss{auftragsobjekt, meldungen};
  if (!auftragsobjekt || !meldungen ||
      !SetInformationJobObject(auftragsobjekt, JobObjectExtendedLimitInformation, &grenzen, sizeof grenzen) ||
      !SetInformationJobObject(auftragsobjekt, JobObjectAssociateCompletionPortInformation, &anschluss,
                               sizeof anschluss)) {
    if (auftragsobjekt) CloseHandle(auftragsobjekt);
    if (meldungen) CloseHandle(meldungen);
    ende.Art = Laufende::Art::Startfehler;
    ende.Fehler = "kein Auftragsobjekt";
    return ende;
  }

  std::wstring befehlszeile;
  for (const std::string& teil : auftrag.Befehl)
    befehlszeile += (befehlszeile.empty() ? L"" : L" ") + zitiert(breit(teil));
  std::wstring block;
  // Each entry ends with a null and one more ends the block: A=1 and B=2 become A=1\0B=2\0\0.
  for (const std::string& eintrag : auftrag.Umgebung) block += breit(eintrag) + L'\0';
  block += L'\0';
  HANDLE ein = oeffnen(auftrag.Eingabe, false), aus = oeffnen(auftrag.Ausgabe, true),
         fehler = oeffnen(auftrag.Fehlerausgabe, true);
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = ein;
  start.hStdOutput = aus;
  start.hStdError = fehler;
  PROCESS_INFORMATION prozess{};
  // Befehl must not be empty; its first element is both the program and the first argument.
  const std::wstring programm = breit(auftrag.Befehl.front()), verzeichnis = auftrag.Verzeichnis.wstring();
  // The process starts suspended so that it joins the job before its first instruction; otherwise
  // it could start children outside the limits. CreateProcessW may write into the command line,
  // hence the mutable buffer.
  const BOOL gestartet = CreateProcessW(programm.c_str(), befehlszeile.data(), nullptr, nullptr, TRUE,
                                        CREATE_SUSPENDED | CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT, block.data(),
                                        verzeichnis.c_str(), &start, &prozess);
  // The child holds inherited copies by now, so the checker's own are closed whether or not the
  // start succeeded.
  for (HANDLE h : {ein, aus, fehler})
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  if (!gestartet) {
    CloseHandle(auftragsobjekt);
    CloseHandle(meldungen);
    ende.Art = Laufende::Art::Startfehler;
    ende.Fehler = "lässt sich nicht starten (Fehler " + std::to_string(GetLastError()) + ")";
    return ende;
  }
  AssignProcessToJobObject(auftragsobjekt, prozess.hProcess);
  ResumeThread(prozess.hThread);
  const auto frist =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long long>(auftrag.Sekunden * 1000));
  bool zeit = false, halt = false;
  // The wait returns as soon as the process ends, and otherwise every 50 ms to look at the
  // deadline and Ctrl+C. A run may therefore overstay its limit by about that much.
  while (WaitForSingleObject(prozess.hProcess, 50) == WAIT_TIMEOUT) {
    zeit = std::chrono::steady_clock::now() >= frist;
    halt = abgebrochen;
    if (zeit || halt) break;
  }
  TerminateJobObject(auftragsobjekt, 1);  // whatever it started goes with it
  // Termination is asynchronous; before the process is gone its exit code would read as still
  // active. A program that ended by itself keeps its own status.
  WaitForSingleObject(prozess.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(prozess.hProcess, &status);

  bool speicher = false, prozesse = false;
  DWORD art = 0;
  ULONG_PTR schluessel = 0;
  LPOVERLAPPED daten = nullptr;
  // With a timeout of 0 this empties the queue and stops instead of waiting for more messages.
  while (GetQueuedCompletionStatus(meldungen, &art, &schluessel, &daten, 0)) {
    speicher = speicher || art == JOB_OBJECT_MSG_PROCESS_MEMORY_LIMIT;
    prozesse = prozesse || art == JOB_OBJECT_MSG_ACTIVE_PROCESS_LIMIT;
  }
  CloseHandle(prozess.hThread);
  CloseHandle(prozess.hProcess);
  CloseHandle(auftragsobjekt);
  CloseHandle(meldungen);

  // The order matters: a run stopped by Ctrl+C or the deadline was killed with status 1, which
  // says nothing about the program. A process limit also goes before the status, as the program
  // may end in any way after a refused start.
  if (halt) {
    ende.Art = Laufende::Art::Startfehler;
    ende.Fehler = "abgebrochen";
  } else if (zeit) {
    ende.Art = Laufende::Art::Zeitlimit;
  } else if (prozesse) {
    ende.Art = Laufende::Art::Prozessgrenze;
  } else if (status >= 0xC0000000) {
    ende.Art = Laufende::Art::Signal;
    // The cast turns such codes negative: 0xC0000005 becomes -1073741819.
    ende.Signal = static_cast<int>(status);
    // After a memory limit message the crash is named as lack of memory, whatever its own code.
    // Without a crash the message changes nothing.
    ende.Signalname = speicher ? "STATUS_NO_MEMORY" : ausnahmename(status);
  } else {
    ende.Status = static_cast<int>(status);
  }
  return ende;
}

}  // namespace pruefen
