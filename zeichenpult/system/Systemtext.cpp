/*
 * Carries file names, environment values, arguments and error output between the program's strings
 * and the operating system. The preprocessor picks one of two sets of the same functions: the
 * Windows set converts with utf16 and utf8 around wide calls, the POSIX set hands the bytes on as
 * they are.
 */
#include "zeichenpult/system/Systemtext.h"

#ifdef _WIN32
#include "zeichenpult/system/Utf16_windows.h"

#include <io.h>
#include <shellapi.h>
#else
#include <unistd.h>
#endif

#include <cstdlib>

namespace zeichenpult::plattform {

#ifdef _WIN32
std::filesystem::path dateipfad(const std::string& pfad) { return std::filesystem::path(utf16(pfad)); }

std::FILE* dateiOeffnen(const std::string& pfad, const char* modus) {
  return ::_wfopen(utf16(pfad).c_str(), utf16(modus).c_str());
}

bool dateiKuerzen(std::FILE* datei, std::uint64_t laenge) {
  return _chsize_s(_fileno(datei), static_cast<__int64>(laenge)) == 0;
}

std::optional<std::string> umgebungsvariable(const char* name) {
  const wchar_t* wert = ::_wgetenv(utf16(name).c_str());
  if (!wert) return std::nullopt;
  return utf8(wert);
}

std::vector<std::string> programmargumente(int, char**) {
  int anzahl = 0;
  wchar_t** argumente = ::CommandLineToArgvW(::GetCommandLineW(), &anzahl);
  std::vector<std::string> texte;
  // argumente is null when the split fails; the loop then does not run and the list stays empty.
  for (int i = 1; argumente && i < anzahl; ++i) texte.push_back(utf8(argumente[i]));
  ::LocalFree(argumente);
  return texte;
}

void fehlerAusgeben(std::string_view text) {
  const HANDLE h = ::GetStdHandle(STD_ERROR_HANDLE);
  DWORD modus;
  // GetConsoleMode succeeds only on a console, so output redirected to a file or pipe goes to the
  // bytewise fwrite below.
  if (h != INVALID_HANDLE_VALUE && h && ::GetConsoleMode(h, &modus)) {
    std::fflush(stderr);  // what the C library holds comes first
    const std::wstring breit = utf16(text);
    DWORD geschrieben;
    ::WriteConsoleW(h, breit.data(), static_cast<DWORD>(breit.size()), &geschrieben, nullptr);
    return;
  }
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}
#else
std::filesystem::path dateipfad(const std::string& pfad) { return std::filesystem::path(pfad); }

std::FILE* dateiOeffnen(const std::string& pfad, const char* modus) { return std::fopen(pfad.c_str(), modus); }

bool dateiKuerzen(std::FILE* datei, std::uint64_t laenge) {
  // Acts on the descriptor beneath the stream; what the FILE still buffers is not flushed first.
  return ::ftruncate(::fileno(datei), static_cast<off_t>(laenge)) == 0;
}

std::optional<std::string> umgebungsvariable(const char* name) {
  const char* wert = std::getenv(name);
  if (!wert) return std::nullopt;
  return std::string(wert);
}

std::vector<std::string> programmargumente(int argc, char** argv) {
  // With argc 0 there is no program name to skip, and starting at argv + 1 would put the beginning
  // past the end.
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void fehlerAusgeben(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}
#endif

}  // namespace zeichenpult::plattform
