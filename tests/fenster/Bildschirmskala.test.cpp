#include "zeichenpult/plattform/Bildschirmskala.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>  // after gtest: Xlib's macros (None, Bool) clash with its names
#include <X11/Xlib.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

using zeichenpult::plattform::anzeigeverhaeltnis;
using zeichenpult::plattform::setzeBenutzerskala;

// Sets the X server's resource database, as xrdb would. The connection stays
// open: a server whose last client leaves resets and forgets its resources.
void setzeRessourcen(const std::string& text) {
  static Display* const anzeige = XOpenDisplay(nullptr);
  ASSERT_NE(anzeige, nullptr);
  XChangeProperty(anzeige, DefaultRootWindow(anzeige), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  XSync(anzeige, False);
}

std::string benutzerskala() {
  const char* wert = std::getenv("QT_SCALE_FACTOR");
  return wert ? wert : "(unset)";
}

// The server runs with a 1080-row screen.
TEST(Bildschirmskala, RatioOfUnscaledToPhysicalHeight) {
  const std::pair<const char*, const char*> faelle[] = {{"", "1.000000"},
                                                        {"Xft.dpi:\t96\n", "1.000000"},
                                                        {"Xft.dpi:\t144\n", "0.666667"},
                                                        {"Xft.dpi:\t192\n", "0.500000"}};
  for (auto [ressourcen, skala] : faelle) {
    setzeRessourcen(ressourcen);
    setzeBenutzerskala(anzeigeverhaeltnis());
    EXPECT_EQ(benutzerskala(), skala) << ressourcen;
  }
}

// A client that set a German locale before the board starts still gets a
// value that Qt can read.
TEST(Bildschirmskala, WrittenWithAPointWhateverTheLocale) {
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  setzeRessourcen("Xft.dpi:\t144\n");
  setzeBenutzerskala(anzeigeverhaeltnis());
  EXPECT_EQ(benutzerskala(), "0.666667");
  setzeBenutzerskala(1.0f);
  EXPECT_EQ(benutzerskala(), "1.000000");
  std::setlocale(LC_ALL, "C");
}

// A fractional Xft.dpi reads the same whatever the locale.
TEST(Bildschirmskala, ResourcesReadWhateverTheLocale) {
  setzeRessourcen("Xft.dpi:\t144.5\n");
  const auto imC = anzeigeverhaeltnis();
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  const auto aufDeutsch = anzeigeverhaeltnis();
  std::setlocale(LC_ALL, "C");
  ASSERT_TRUE(imC && aufDeutsch);
  EXPECT_EQ(*aufDeutsch, *imC);
  EXPECT_LT(*imC, 0.6666f);  // 144.5 dpi, not 144
}

TEST(Bildschirmskala, NoDisplayLeavesTheSettingAlone) {
  const std::string anzeige = std::getenv("DISPLAY");
  unsetenv("QT_SCALE_FACTOR");
  unsetenv("DISPLAY");
  EXPECT_FALSE(anzeigeverhaeltnis().has_value());
  setzeBenutzerskala(anzeigeverhaeltnis());
  EXPECT_EQ(benutzerskala(), "(unset)");
  setenv("DISPLAY", ":99999", 1);  // a display that is not there
  EXPECT_FALSE(anzeigeverhaeltnis().has_value());
  setenv("DISPLAY", anzeige.c_str(), 1);
}

}  // namespace
