#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include <optional>

namespace zeichenpult {
class Malflaeche;
}

// What the compositor that the test runs under (see unter_weston.sh) shows:
// its whole output in physical pixels, taken with weston-screenshooter, and
// where in it a board appears 1:1. For the test's main thread.
namespace westonbild {

QImage bildschirm();  // grey values; a null image when no screenshot could be taken

// The top-left corner of the 408 x 500 device pixels of a board image that
// show mal's pixel rule exactly, one screen pixel each; none if nowhere.
std::optional<QPoint> brettOrt(const QImage& bild, const zeichenpult::Malflaeche& mal);

// The lengths of the black top and left edge lines of a board image whose
// corner is at ecke: the image's width and height in screen pixels.
QSize rahmen(const QImage& bild, QPoint ecke);

// Both at once: where the board shows on the screen now.
std::optional<QPoint> brettAufDemBildschirm(const zeichenpult::Malflaeche& mal);

}  // namespace westonbild
