#include "zeichenpult/system/Zieldatei.h"

#include "zeichenpult/system/Zwischendatei.h"

#include "zeichenpult/system/Systemtext.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace zeichenpult::plattform {
namespace {

namespace fs = std::filesystem;

// A temp file's name beside the target, picked anew when it is taken.
fs::path kurzerName(const fs::path& ordner) {
  for (;;) {
    fs::path neben = ordner / zwischenname();
    std::error_code fehler;
    if (!fs::exists(neben, fehler)) return neben;
  }
}

// Whether another program holds the file open without letting it be
// replaced: opening it for deletion then meets a sharing violation.
bool anderswoOffen(const fs::path& ziel) {
  const HANDLE h = CreateFileW(ziel.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    CloseHandle(h);
    return false;
  }
  return GetLastError() == ERROR_SHARING_VIOLATION;
}

constexpr int wiederholungen = 20;
constexpr std::chrono::milliseconds pause{50};

bool schreiben(const fs::path& pfad, std::span<const std::uint8_t> daten) {
  std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
  datei.write(reinterpret_cast<const char*>(daten.data()), static_cast<std::streamsize>(daten.size()));
  datei.close();
  return !datei.fail();
}

}  // namespace

std::string dateiErsetzen(const std::string& pfad, std::span<const std::uint8_t> daten) {
  if (pfad.empty()) return "kein Dateiname";
  std::error_code fehler;
  fs::path ziel = dateipfad(pfad);
  fs::file_status stand = fs::symlink_status(ziel, fehler);
  if (fs::is_symlink(stand)) {
    ziel = fs::canonical(ziel, fehler);
    if (fehler) return "die Verknuepfung zeigt ins Leere oder fuehrt im Kreis";
    stand = fs::status(ziel, fehler);
  }
  if (fs::exists(stand)) {
    if (fs::is_directory(stand)) return "dort steht ein Ordner";
    if (!fs::is_regular_file(stand)) return "dort steht keine gewoehnliche Datei";
    if ((stand.permissions() & fs::perms::owner_write) == fs::perms::none) return "die Datei ist schreibgeschuetzt";
  }
  if (!ziel.has_filename()) return "kein Dateiname";
  const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
  if (!fs::is_directory(ordner, fehler)) return "den Ordner gibt es nicht";
  const fs::path neben = kurzerName(ordner);
  if (!schreiben(neben, daten)) {
    fs::remove(neben, fehler);
    return "die Datei liess sich nicht schreiben";
  }
  // A file that another program holds open (an image viewer showing the
  // last picture) cannot be replaced until it lets go: tried again for a
  // second, then named as the reason.
  for (int versuch = 0;; ++versuch) {
    {
      // Renames in this process take turns: Windows refuses to replace a file
      // that another rename is replacing at the same moment.
      static std::mutex umbenennen;
      std::lock_guard sperre(umbenennen);
      fs::rename(neben, ziel, fehler);
    }
    if (!fehler || versuch == wiederholungen || !anderswoOffen(ziel)) break;
    std::this_thread::sleep_for(pause);
  }
  if (!fehler) {
    liegengebliebeneEntfernen(ordner);  // of saves killed before their rename
    return {};
  }
  const std::string grund = anderswoOffen(ziel) ? "die Datei ist in einem anderen Programm ge\xC3\xB6"
                                                  "ffnet"
                                                : "die Datei liess sich nicht ersetzen: " + fehler.message();
  fs::remove(neben, fehler);
  return grund;
}

}  // namespace zeichenpult::plattform
