// A run without a window in this very process: it makes no Qt application
// and loads no Qt plugin (a platform, an input method, an image format), so
// it starts as fast as a program that only links the library.
#include "zeichenpult/Zeichenpult.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The lines of /proc/self/maps that lie in Qt's plugin folder.
std::string geladenePlugins() {
  const std::string ordner = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/";
  std::ifstream karte("/proc/self/maps");
  std::string zeile, plugins;
  while (std::getline(karte, zeile))
    if (zeile.find(ordner) != std::string::npos) plugins += zeile + "\n";
  return plugins;
}

TEST(OhneFensterOhneQt, MakesNoQtApplicationAndLoadsNoQtPlugin) {
  const std::filesystem::path bild =
      std::filesystem::temp_directory_path() / ("ohneqt-" + std::to_string(::getpid()) + ".png");
  ::setenv("ZEICHENPULT_OHNE_FENSTER", bild.c_str(), 1);
  // With a platform at hand, a Qt start would succeed and show below, rather
  // than end the process for want of a display.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  bool anwendungImLauf = true;
  const auto brett = zeichenpult::NewZeichenpult([&](zeichenpult::Zeichenpult& b) {
    anwendungImLauf = QCoreApplication::instance() != nullptr;
    b.NeuesRechteck(10, 20, 30, 40);
  });
  EXPECT_FALSE(anwendungImLauf);
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_FALSE(brett->Fehlgeschlagen());
  EXPECT_TRUE(std::filesystem::exists(bild));
  EXPECT_EQ(geladenePlugins(), "");
  std::filesystem::remove(bild);
}

}  // namespace
