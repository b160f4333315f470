#include "zeichenpult/plattform/Zwischendatei.h"

#include <cstdint>
#include <random>
#include <system_error>

namespace zeichenpult::plattform {
namespace {

constexpr std::string_view vorne = ".zeichenpult-", hinten = ".tmp";
constexpr std::string_view zeichen = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t zufallszeichen = 12;

// A folder entry's name as bytes where it is ASCII (as every temp file's
// name is), else empty: on Windows a name is UTF-16, which no narrow text
// may be able to carry.
std::string ascii(const std::filesystem::path& name) {
  std::string text;
  for (const auto c : name.native()) {
    if (static_cast<std::uint32_t>(c) > 0x7F) return {};
    text += static_cast<char>(c);
  }
  return text;
}

}  // namespace

std::string zwischenname() {
  // Seeded once a thread: the random device, the clock and the thread's
  // stack mixed; then each name one step of splitmix64, a well-mixed word.
  thread_local std::uint64_t stand = [] {
    const auto jetzt = std::chrono::steady_clock::now().time_since_epoch().count();
    int hier = 0;
    return static_cast<std::uint64_t>(std::random_device{}()) << 32 ^ static_cast<std::uint64_t>(jetzt) ^
           reinterpret_cast<std::uintptr_t>(&hier);
  }();
  stand += 0x9E3779B97F4A7C15u;
  std::uint64_t z = stand;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9u;
  z = (z ^ z >> 27) * 0x94D049BB133111EBu;
  z ^= z >> 31;
  std::string name(vorne);
  for (std::size_t i = 0; i < zufallszeichen; ++i, z /= zeichen.size()) name += zeichen[z % zeichen.size()];
  name += hinten;
  return name;
}

bool istZwischenname(std::string_view name) {
  if (name.size() != vorne.size() + zufallszeichen + hinten.size() || !name.starts_with(vorne) ||
      !name.ends_with(hinten))
    return false;
  const std::string_view mitte = name.substr(vorne.size(), zufallszeichen);
  return mitte.find_first_not_of(zeichen) == std::string_view::npos;
}

void liegengebliebeneEntfernen(const std::filesystem::path& ordner) {
  namespace fs = std::filesystem;
  std::error_code fehler;
  const auto jetzt = fs::file_time_type::clock::now();
  for (fs::directory_iterator e(ordner, fehler), ende; !fehler && e != ende; e.increment(fehler)) {
    std::error_code egal;
    if (!istZwischenname(ascii(e->path().filename())) || !e->is_regular_file(egal) || e->is_symlink(egal)) continue;
    const auto geschrieben = e->last_write_time(egal);
    if (!egal && jetzt - geschrieben > zwischendateiAlter) fs::remove(e->path(), egal);
  }
}

}  // namespace zeichenpult::plattform
