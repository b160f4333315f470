#include "zeichenpult/plattform/Bildschirmskala.h"
#include "zeichenpult/plattform/Bildschirmskala_wayland.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace zeichenpult::plattform;

std::string benutzerskala() {
  const char* wert = std::getenv("QT_SCALE_FACTOR");
  return wert ? wert : "(unset)";
}

// Sets or, for nullptr, removes a variable for the life of the object.
class Variable {
public:
  Variable(const char* name, const char* wert) : name(name) {
    if (const char* alt = std::getenv(name)) vorher = alt;
    wert ? setenv(name, wert, 1) : unsetenv(name);
  }
  ~Variable() { vorher.empty() ? unsetenv(name) : setenv(name, vorher.c_str(), 1); }

private:
  const char* name;
  std::string vorher;
};

// Runs under weston at the integer output scale WESTON_SKALA.
TEST(WaylandSkala, TheOutputsScaleGivesTheSetting) {
  const char* wert = std::getenv("WESTON_SKALA");
  ASSERT_NE(wert, nullptr);
  const std::string skala = wert;
  const char* erwartet = skala == "1" ? "1.000000" : skala == "2" ? "0.500000" : "0.333333";
  unsetenv("QT_SCALE_FACTOR");
  setzeBenutzerskala(anzeigeverhaeltnis());
  EXPECT_EQ(benutzerskala(), erwartet);
}

// Without a compositor the query answers nothing, and nothing is set; a
// connection handed over in WAYLAND_SOCKET is left to the toolkit.
TEST(WaylandSkala, NoCompositorLeavesTheSettingAlone) {
  for (auto [name, wert] : {std::pair{"WAYLAND_DISPLAY", "nicht-da"}, std::pair{"WAYLAND_SOCKET", "99"}}) {
    Variable v(name, wert);
    unsetenv("QT_SCALE_FACTOR");
    EXPECT_FALSE(waylandverhaeltnis().has_value()) << name;
    setzeBenutzerskala(anzeigeverhaeltnis());
    EXPECT_EQ(benutzerskala(), "(unset)") << name;
  }
}

// The platform Qt takes: the first entry of QT_QPA_PLATFORM, else Wayland in
// a Wayland session.
TEST(WaylandSkala, FollowsTheToolkitsChoiceOfPlatform) {
  struct Fall {
    const char* plattform;
    const char* sitzung;
    const char* anzeige;
    bool wayland;
  };
  const Fall faelle[] = {
      {"wayland", nullptr, nullptr, true},     {"wayland-egl", nullptr, nullptr, true},
      {"wayland;xcb", nullptr, nullptr, true}, {"xcb;wayland", "wayland", "w", false},
      {"offscreen", nullptr, "w", false},      {nullptr, "wayland", nullptr, true},
      {nullptr, nullptr, "w", true},           {nullptr, "x11", "w", true},
      {nullptr, "x11", nullptr, false},        {nullptr, nullptr, "", false},
      {"", "wayland", nullptr, true},
  };
  for (const Fall& f : faelle) {
    Variable plattform("QT_QPA_PLATFORM", f.plattform), sitzung("XDG_SESSION_TYPE", f.sitzung),
        anzeige("WAYLAND_DISPLAY", f.anzeige);
    EXPECT_EQ(waylandGewaehlt(), f.wayland) << (f.plattform ? f.plattform : "-") << ' ' << (f.sitzung ? f.sitzung : "-")
                                            << ' ' << (f.anzeige ? f.anzeige : "-");
  }
}

}  // namespace
