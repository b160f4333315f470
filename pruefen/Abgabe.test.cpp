/*
 * Checks which directory entries count as submissions and which files count as their sources, on
 * real files in a test folder. A table drives the listing: each row is laid out on disk, read
 * back, and compared either with the expected names or with part of the error text. Separate tests
 * cover the source walk and a path that does not exist.
 */
#include "pruefen/Abgabe.h"

#include "pruefen/Testordner.testhilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pruefen {
namespace {

// An empty Fehler means the listing must succeed, so Abgaben is compared only then; an empty
// Abgaben there expects an empty list, not a refusal.
struct Fall {
  const char* Name;
  std::vector<std::string> Dateien;  // below the submissions' folder; a trailing '/' makes a folder
  std::vector<std::string> Abgaben;  // "name" or "name/" for a folder
  std::string Fehler;                // else a part of the reason
};

class AbgabenLesen : public ::testing::TestWithParam<Fall> {};

TEST_P(AbgabenLesen, Ordnerregeln) {
  const Fall& fall = GetParam();
  Testordner ordner;
  for (const std::string& datei : fall.Dateien) {
    if (datei.ends_with('/')) {
      std::filesystem::create_directories(ordner.Pfad / AusUtf8(datei));
    } else {
      ordner.Datei(datei, "int main() {}\n");
    }
  }
  std::string fehler;
  const std::optional<std::vector<Abgabe>> abgaben = Abgabe::AlleIn(ordner.Pfad, fehler);
  if (!fall.Fehler.empty()) {
    EXPECT_FALSE(abgaben);
    EXPECT_NE(fehler.find(fall.Fehler), std::string::npos) << fehler;
    return;
  }
  // Must stop the test here, since the loop below dereferences the optional.
  ASSERT_TRUE(abgaben) << fehler;
  std::vector<std::string> namen;
  for (const Abgabe& a : *abgaben) namen.push_back(a.Name + (a.Ordner ? "/" : ""));
  EXPECT_EQ(namen, fall.Abgaben);
}

// Expected names stand in byte order: '-' comes before capitals and capitals before small letters,
// hence "-o", "Jörg Müller", "anna/". A folder counts even with nothing in it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AbgabenLesen,
    ::testing::Values(Fall{"dateien_und_ordner",
                           {"ben.cpp", "anna/main.cpp", "anna/figur.h", "Jörg Müller.cpp", "-o.cpp", "leer/"},
                           {"-o", "Jörg Müller", "anna/", "ben", "leer/"},
                           ""},
                      Fall{"anderes_bleibt_draussen",
                           {"notizen.txt", "ben.h", ".versteckt.cpp", ".git/config", "ben.cpp.orig", "cem.cpp"},
                           {"cem"},
                           ""},
                      Fall{"leer", {}, {}, ""},
                      Fall{"ein_name_zweimal", {"anna.cpp", "anna/main.cpp"}, {}, "anna.cpp und anna/ sind beide da"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Abgabe, DieQuellenEinesOrdners) {
  Testordner ordner;
  for (const char* datei : {"main.cpp", "figuren/kreis.cpp", "figuren/kreis.h", "alt.cpp.bak", "b.cpp"})
    ordner.Datei(datei, "");
  std::error_code ohneVerweise;  // a system without symbolic links has none to leave out
  std::filesystem::create_symlink(ordner.Pfad / "main.cpp", ordner.Pfad / "verweis.cpp", ohneVerweise);
  // The paths keep their subfolder and are sorted, whatever order the directory yields;
  // alt.cpp.bak drops out because its extension is .bak.
  const std::vector<std::filesystem::path> erwartet = {"b.cpp", "figuren/kreis.cpp", "main.cpp"};
  EXPECT_EQ(Abgabe::Quellen(ordner.Pfad), erwartet);
}

TEST(Abgabe, KeinOrdner) {
  std::string fehler;
  EXPECT_FALSE(Abgabe::AlleIn("/gibt/es/nicht", fehler));
  EXPECT_EQ(fehler, "/gibt/es/nicht: kein Ordner");
}

}  // namespace
}  // namespace pruefen
