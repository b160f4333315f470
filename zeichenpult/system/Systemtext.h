#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Names, arguments, variables and messages at the system's boundary. Texts
// in this library are UTF-8 everywhere; Windows' narrow calls would take
// them in the ANSI code page ("Säule" as "SÃ¤ule"), so there each of these
// goes through the wide call and is converted (Utf16_windows.h). On POSIX
// systems the bytes pass unchanged. Any thread.
namespace zeichenpult::plattform {

// The file path that the UTF-8 text names.
std::filesystem::path dateipfad(const std::string& pfad);

// std::fopen of that path; null with errno set when it fails.
std::FILE* dateiOeffnen(const std::string& pfad, const char* modus);

// Cuts the open file back to its first `laenge` bytes; false when it could not.
bool dateiKuerzen(std::FILE* datei, std::uint64_t laenge);

// The environment variable's value, none when it is not set.
std::optional<std::string> umgebungsvariable(const char* name);

// The program's arguments after its name: on Windows from the command line
// as the system keeps it (UTF-16), argv being in the ANSI code page.
std::vector<std::string> programmargumente(int argc, char** argv);

// Writes the text to standard error at once: to a Windows console as UTF-16,
// so that its umlauts show in any console code page; else byte for byte.
void fehlerAusgeben(std::string_view text);

}  // namespace zeichenpult::plattform
