/*
 * Finds a board on the compositor's screen by comparing pixels. The screenshot is turned into
 * 8-bit grey, the board's pixel rule is rendered once to the same form, and the search slides that
 * picture over the screenshot until each pixel agrees. The frame is measured from the corner
 * found.
 */
#include "Westonbild.h"

#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

namespace westonbild {
namespace {

constexpr int breite = 408, hoehe = 500;

// Stored row by row; the shift keeps the high byte of zeichnen's value, to match 8-bit grey.
std::vector<std::uint8_t> erwartet(const zeichenpult::Malflaeche& mal) {
  std::vector<std::uint8_t> punkte(breite * hoehe);
  for (int y = 0; y < hoehe; ++y)
    for (int x = 0; x < breite; ++x)
      punkte[y * breite + x] = static_cast<std::uint8_t>(mal.zeichnen(x, y, breite, hoehe) >> 8);
  return punkte;
}

// Needs 408 x 500 pixels of bild from ecke on, unchecked here: brettOrt's loop bounds ensure it.
bool passt(const QImage& bild, QPoint ecke, const std::vector<std::uint8_t>& punkte) {
  for (int y = 0; y < hoehe; ++y) {
    const std::uint8_t* zeile = bild.constScanLine(ecke.y() + y) + ecke.x();
    for (int x = 0; x < breite; ++x)
      if (zeile[x] != punkte[y * breite + x]) return false;
  }
  return true;
}

}  // namespace

QImage bildschirm() {
  QTemporaryDir ordner;  // the screenshooter names its file by the time, in its working folder
  QProcess aufnahme;
  aufnahme.setWorkingDirectory(ordner.path());
  aufnahme.start("weston-screenshooter", {});
  if (!aufnahme.waitForFinished(10000) || aufnahme.exitCode() != 0) return {};
  const QStringList dateien = QDir(ordner.path()).entryList({"*.png"}, QDir::Files);
  if (dateien.size() != 1) return {};
  // One byte per pixel, which passt relies on when it indexes a scan line by x.
  return QImage(ordner.filePath(dateien.first())).convertToFormat(QImage::Format_Grayscale8);
}

std::optional<QPoint> brettOrt(const QImage& bild, const zeichenpult::Malflaeche& mal) {
  const std::vector<std::uint8_t> punkte = erwartet(mal);
  // Most corners fail at their first pixels, so the plain search is quick.
  for (int y = 0; y + hoehe <= bild.height(); ++y)
    for (int x = 0; x + breite <= bild.width(); ++x)
      if (passt(bild, {x, y}, punkte)) return QPoint(x, y);
  return std::nullopt;
}

// Counts past the compared 500 rows while the line stays black; a corner that isn't black gives 0
// x 0.
QSize rahmen(const QImage& bild, QPoint ecke) {
  int b = 0, h = 0;
  while (ecke.x() + b < bild.width() && bild.pixelColor(ecke.x() + b, ecke.y()).value() == 0) ++b;
  while (ecke.y() + h < bild.height() && bild.pixelColor(ecke.x(), ecke.y() + h).value() == 0) ++h;
  return {b, h};
}

std::optional<QPoint> brettAufDemBildschirm(const zeichenpult::Malflaeche& mal) {
  const QImage bild = bildschirm();
  return bild.isNull() ? std::nullopt : brettOrt(bild, mal);
}

}  // namespace westonbild
