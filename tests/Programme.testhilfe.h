#pragma once

#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Text.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>

#include <memory>

// What the real-window tests of the X11 and the Wayland runs share: the
// demo's board and the chart program's console.
namespace programme {

// The demo's figures, drawn by the board's own rules.
inline std::shared_ptr<zeichenpult::Malflaeche> demobrett() {
  auto mal = zeichenpult::NewMalflaeche();
  mal->Hinzu(zeichenpult::NewRechteck(20, 20, 100, 60));
  mal->Hinzu(zeichenpult::NewRechteck(60, 50, 200, 120));
  mal->Hinzu(zeichenpult::NewRechteck(300, 400, 80, 80));
  mal->Hinzu(zeichenpult::NewText(30, 40, "Zeichenpult"));
  mal->Hinzu(zeichenpult::NewText(70, 190, "Hallo, Welt!"));
  mal->Hinzu(zeichenpult::NewText(305, 445, "x = 300"));
  return mal;
}

// What the program writes until its output ends with ende, waiting 5 s at most.
inline QByteArray ausgabeBis(QProcess& p, const QByteArray& ende) {
  QByteArray gelesen;
  QElapsedTimer uhr;
  uhr.start();
  while (!gelesen.endsWith(ende) && uhr.elapsed() < 5000) {
    p.waitForReadyRead(100);
    gelesen += p.readAllStandardOutput();
  }
  return gelesen;
}

}  // namespace programme
