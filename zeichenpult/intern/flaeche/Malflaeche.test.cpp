#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include "zeichenpult/intern/bild/Befehlssatz.h"
#include "zeichenpult/intern/fenster/Bildstand.h"
#include "zeichenpult/intern/flaeche/Brettbild.h"
#include "zeichenpult/figuren/Figuren.testhilfe.h"
#include "zeichenpult/Kreis.h"
#include "zeichenpult/Kreisflaeche.h"
#include "zeichenpult/Linie.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Rechteckflaeche.h"
#include "zeichenpult/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace zeichenpult {
namespace {

using test::Pixel;
using test::schwarzePixel;

struct ZaehlendesRaster : Raster {
  void Refresh() override { ++aufrufe; }
  std::atomic<int> aufrufe{0};
};

struct Stumm : MausInterface {
  bool MitMausAngeklickt(const std::string&, std::int64_t, std::int64_t) override { return true; }
  bool MitMausLosgelassen(const std::string&, std::int64_t, std::int64_t) override { return true; }
  bool MitMausVerschoben(const std::string&, std::int64_t, std::int64_t) override { return true; }
};

struct Leser : TastaturInterface {
  explicit Leser(std::vector<std::string>& protokoll, std::string wer) : protokoll(protokoll), wer(std::move(wer)) {}
  void TasteGedrueckt(const std::string& name) override { protokoll.push_back(wer + ":" + name); }
  std::vector<std::string>& protokoll;
  std::string wer;
};

class MalflaecheTest : public testing::Test {
protected:
  MalflaecheTest() { mal->SetzeRaster(raster); }
  std::shared_ptr<Malflaeche> mal = NewMalflaeche();
  std::shared_ptr<ZaehlendesRaster> raster = std::make_shared<ZaehlendesRaster>();
};

TEST_F(MalflaecheTest, NeuesRechteckDrawsAndRequestsOneRefresh) {
  mal->Hinzu(NewRechteck(10, 20, 5, 3));
  EXPECT_EQ(mal->GetObjekte().size(), 1u);
  EXPECT_EQ(schwarzePixel(mal->GetMatrix()).size(), 16u);
  EXPECT_EQ(raster->aufrufe, 1);
}

// Each shortcut adds its figure, draws it and asks for one refresh, like
// NeuesRechteck.
TEST_F(MalflaecheTest, FigureShortcutsDrawTheirFigureAndRequestOneRefresh) {
  const std::vector<std::pair<std::function<void(Malflaeche&)>, std::shared_ptr<Geo>>> faelle{
      {[](Malflaeche& m) { m.Hinzu(NewLinie(3, 4, 60, 30)); }, NewLinie(3, 4, 60, 30)},
      {[](Malflaeche& m) { m.Hinzu(NewKreis(100, 120, 30)); }, NewKreis(100, 120, 30)},
      {[](Malflaeche& m) { m.Hinzu(NewKreisflaeche(100, 120, 30)); }, NewKreisflaeche(100, 120, 30)},
      {[](Malflaeche& m) { m.Hinzu(NewRechteckflaeche(10, 20, 5, 3)); }, NewRechteckflaeche(10, 20, 5, 3)},
  };
  for (const auto& [aufruf, figur] : faelle) {
    mal->Abwischen();
    raster->aufrufe = 0;
    aufruf(*mal);
    auto erwartet = NewMatrix();
    figur->Zeichnen(*erwartet);
    ASSERT_EQ(mal->GetObjekte().size(), 1u);
    const Geo& hinzugefuegt = *mal->GetObjekte()[0];
    const Geo& vorbild = *figur;
    EXPECT_EQ(typeid(hinzugefuegt), typeid(vorbild));
    EXPECT_EQ(schwarzePixel(mal->GetMatrix()), schwarzePixel(*erwartet));
    EXPECT_EQ(raster->aufrufe, 1);
  }
}

TEST_F(MalflaecheTest, FigureOffTheBoardIsStillAddedAndRefreshed) {
  mal->Hinzu(NewText(-100, -100, "weg"));
  EXPECT_EQ(mal->GetObjekte().size(), 1u);
  EXPECT_TRUE(schwarzePixel(mal->GetMatrix()).empty());
  EXPECT_EQ(raster->aufrufe, 1);
}

TEST_F(MalflaecheTest, AbwischenClearsFiguresEntriesAndPictureButKeepsListeners) {
  std::vector<std::string> protokoll;
  mal->TastaturHinzu(std::make_shared<Leser>(protokoll, "1"));
  mal->Hinzu(NewRechteck(1, 1, 3, 3));
  auto figur = NewRechteck(50, 50, 2, 2);
  mal->VerschiebbarHinzu(std::make_shared<Verschiebbar>(Verschiebbar{figur, "f", std::make_shared<Stumm>()}));
  mal->SetZoom(2.0f);
  raster->aufrufe = 0;

  mal->Abwischen();
  EXPECT_TRUE(mal->GetObjekte().empty());
  EXPECT_TRUE(mal->GetKlickbar().empty());
  EXPECT_TRUE(schwarzePixel(mal->GetMatrix()).empty());
  EXPECT_EQ(mal->GetSelektiert(), nullptr);
  EXPECT_FALSE(mal->GetDragging());
  EXPECT_EQ(mal->GetZoom(), 2.0f);
  EXPECT_EQ(raster->aufrufe, 1);
  mal->taste({"A"});
  EXPECT_EQ(protokoll, std::vector<std::string>{"1:A"});
}

TEST_F(MalflaecheTest, AlleZeichnenAddsCurrentPixelsNeuZeichenRebuilds) {
  auto r = NewRechteck(10, 10, 0, 0);
  mal->Hinzu(r);
  r->SetX(20);
  mal->AlleZeichnen();
  EXPECT_EQ(schwarzePixel(mal->GetMatrix()), (std::set<Pixel>{{10, 10}, {20, 10}}));
  raster->aufrufe = 0;
  mal->NeuZeichen();
  EXPECT_EQ(schwarzePixel(mal->GetMatrix()), (std::set<Pixel>{{20, 10}}));
  EXPECT_EQ(raster->aufrufe, 1);
}

TEST_F(MalflaecheTest, AlleZeichnenDrawsEntriesAfterFiguresAndTwiceAddedFiguresTwice) {
  auto r = NewRechteck(10, 10, 1, 1);
  mal->Hinzu(r);
  mal->Hinzu(r);
  mal->VerschiebbarHinzu(
      std::make_shared<Verschiebbar>(Verschiebbar{NewRechteck(30, 30, 0, 0), "v", std::make_shared<Stumm>()}));
  EXPECT_EQ(mal->GetObjekte().size(), 2u);
  mal->NeuZeichen();
  EXPECT_EQ(schwarzePixel(mal->GetMatrix()), (std::set<Pixel>{{10, 10}, {11, 10}, {10, 11}, {11, 11}, {30, 30}}));
}

TEST_F(MalflaecheTest, AbsentArgumentsAreIgnored) {
  mal->Hinzu(nullptr);
  mal->VerschiebbarHinzu(nullptr);
  mal->VerschiebbarHinzu(
      std::make_shared<Verschiebbar>(Verschiebbar{nullptr, "ohne Figur", std::make_shared<Stumm>()}));
  mal->VerschiebbarHinzu(
      std::make_shared<Verschiebbar>(Verschiebbar{NewRechteck(1, 1, 5, 5), "ohne Empfaenger", nullptr}));
  mal->TastaturHinzu(nullptr);
  mal->VerschiebbarEntfernen(nullptr);
  mal->TastaturEntfernen(nullptr);
  EXPECT_TRUE(mal->GetObjekte().empty());
  EXPECT_TRUE(mal->GetKlickbar().empty());
  mal->Tapped({2, 2});
  mal->Dragged({2, 2});
  mal->taste({"A"});
  mal->AlleZeichnen();
  EXPECT_EQ(raster->aufrufe, 0);
}

TEST_F(MalflaecheTest, TasteCallsEveryListenerInOrder) {
  std::vector<std::string> protokoll;
  mal->taste({"Escape"});
  mal->TastaturHinzu(std::make_shared<Leser>(protokoll, "1"));
  mal->TastaturHinzu(std::make_shared<Leser>(protokoll, "2"));
  mal->KeyDown({"A"});
  mal->KeyUp({"B"});
  mal->TypedKey({"C"});
  EXPECT_EQ(protokoll, (std::vector<std::string>{"1:A", "2:A"}));
  EXPECT_EQ(raster->aufrufe, 0);
}

struct Werfender : TastaturInterface {
  void TasteGedrueckt(const std::string&) override { throw std::runtime_error("kaputt im Hoerer"); }
};

// A throwing listener or zoom handler gives one line on standard error; the
// listeners after it still get the key, and the next event is handled as usual.
TEST_F(MalflaecheTest, ThrowingListenerOrZoomHandlerStaysInside) {
  std::vector<std::string> protokoll;
  auto werfender = std::make_shared<Werfender>();
  mal->TastaturHinzu(werfender);
  mal->TastaturHinzu(std::make_shared<Leser>(protokoll, "1"));
  int schritte = 0;
  mal->SetzeZoomfeld([&](const std::string&) {
    if (++schritte == 1) throw 42;  // not even a std::exception
  });

  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(mal->KeyDown({"A"}));
  EXPECT_NO_THROW(mal->Scrolled({0, 120}));
  const std::string fehler = testing::internal::GetCapturedStderr();
  mal->TastaturEntfernen(werfender);
  mal->KeyDown({"B"});
  mal->Scrolled({0, 120});

  EXPECT_EQ(std::count(fehler.begin(), fehler.end(), '\n'), 2) << fehler;
  EXPECT_NE(fehler.find("kaputt im Hoerer"), std::string::npos) << fehler;
  EXPECT_EQ(protokoll, (std::vector<std::string>{"1:A", "1:B"}));
  EXPECT_EQ(schritte, 2);
}

TEST_F(MalflaecheTest, ScrolledCallsTheZoomHandler) {
  std::vector<std::string> gerufen;
  mal->SetzeZoomfeld([&](const std::string& s) { gerufen.push_back(s); });
  mal->Scrolled({0, 120});
  mal->Scrolled({0, -1});  // a touchpad's first bit: no step yet
  mal->Scrolled({120, 0});
  mal->Scrolled({0, -359});  // with the bit before, three notches
  EXPECT_EQ(gerufen, (std::vector<std::string>{"minus", "plus", "plus", "plus", "plus"}));
}

// --- Pixel generator -------------------------------------------------------

struct Abtastung {
  float zoom;
  std::int64_t xx, yy;
  bool schwarz;
};

class Pixelgenerator : public testing::TestWithParam<Abtastung> {};

TEST_P(Pixelgenerator, BlankBoardFrameAndZoomMapping) {
  auto mal = NewMalflaeche();
  mal->SetZoom(GetParam().zoom);
  EXPECT_EQ(mal->zeichnen(GetParam().xx, GetParam().yy, 0, 0), GetParam().schwarz ? 0 : 65535);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Pixelgenerator,
                         testing::Values(
                             // Zoom 1: the frame is rows 0/499 and columns 0/399 ...
                             Abtastung{1, 0, 250, true}, Abtastung{1, 399, 250, true}, Abtastung{1, 200, 0, true},
                             Abtastung{1, 200, 499, true}, Abtastung{1, 1, 1, false}, Abtastung{1, 398, 498, false},
                             // ... and its lines run on to the image's edges beyond the board.
                             Abtastung{1, 599, 0, true}, Abtastung{1, 599, 499, true}, Abtastung{1, 450, 250, false},
                             Abtastung{1, 0, 699, true}, Abtastung{1, 399, 699, true}, Abtastung{1, 200, 600, false},
                             Abtastung{1, 400, 500, false},
                             // Zoom 2: device 0,1 show column 0; 798,799 show column 399.
                             Abtastung{2, 1, 250, true}, Abtastung{2, 2, 250, false}, Abtastung{2, 797, 250, false},
                             Abtastung{2, 798, 250, true}, Abtastung{2, 799, 250, true},
                             // Zoom 0.5: only even board pixels are shown; the frame is row 0 and column 0.
                             Abtastung{0.5f, 0, 300, true}, Abtastung{0.5f, 300, 0, true},
                             Abtastung{0.5f, 199, 300, false}, Abtastung{0.5f, 300, 249, false},
                             Abtastung{0.5f, 200, 300, false},
                             // Zoom 1.5: device 599 is column 399, device 600 is column 400.
                             Abtastung{1.5f, 599, 300, true}, Abtastung{1.5f, 600, 300, false},
                             Abtastung{1.5f, 600, 0, true}));

// Device pixels whose board position lies beyond the 64-bit range count as
// held at its limits: off the board, black only on a frame line.
constexpr std::int64_t kleinste = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t groesste = std::numeric_limits<std::int64_t>::max();
INSTANTIATE_TEST_SUITE_P(Grenzen, Pixelgenerator,
                         testing::Values(Abtastung{0.1f, groesste, 0, true}, Abtastung{0.1f, groesste, 250, false},
                                         Abtastung{0.1f, kleinste, 250, false}, Abtastung{0.1f, kleinste, 0, true},
                                         Abtastung{0.1f, 0, groesste, true}, Abtastung{0.1f, 200, kleinste, false},
                                         Abtastung{29.9f, groesste, groesste, false},
                                         Abtastung{29.9f, kleinste, 0, true}));

// SetZoom takes 0.1 <= zoom < 30 and keeps the zoom it has for anything else;
// a grey image at a zoom given is drawn at the same zooms only.
struct Zoomwert {
  float zoom;
  bool angenommen;
};

class ZoomGrenzen : public testing::TestWithParam<Zoomwert> {};

TEST_P(ZoomGrenzen, SetZoomTakesOnlyTheValidRange) {
  auto mal = NewMalflaeche();
  mal->SetZoom(2);
  mal->SetZoom(GetParam().zoom);
  if (GetParam().angenommen)
    EXPECT_EQ(mal->GetZoom(), GetParam().zoom);
  else
    EXPECT_EQ(mal->GetZoom(), 2.0f);
  EXPECT_EQ(mal->zeichnen(groesste, 250, 0, 0), 65535);
}

TEST_P(ZoomGrenzen, GreyImageAtAZoomGivenTakesOnlyTheValidRange) {
  auto mal = NewMalflaeche();
  mal->Hinzu(NewRechteck(0, 0, 30, 30));
  constexpr std::uint8_t unberuehrt = 0x7F;
  std::vector<std::uint8_t> bild(40 * 50, unberuehrt);
  EXPECT_EQ(mal->zeichneBild(bild.data(), 40, 50, 40, GetParam().zoom), GetParam().angenommen);
  EXPECT_EQ(std::count(bild.begin(), bild.end(), unberuehrt), GetParam().angenommen ? 0 : 40 * 50);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ZoomGrenzen,
                         testing::Values(Zoomwert{0.1f, true}, Zoomwert{29.99f, true}, Zoomwert{1, true},
                                         Zoomwert{std::nextafter(0.1f, 0.0f), false}, Zoomwert{30, false},
                                         Zoomwert{0, false}, Zoomwert{-1, false},
                                         Zoomwert{std::numeric_limits<float>::infinity(), false},
                                         Zoomwert{std::numeric_limits<float>::quiet_NaN(), false},
                                         Zoomwert{std::numeric_limits<float>::denorm_min(), false}));

TEST(PixelgeneratorZoom, DividesInSinglePrecision) {
  auto mal = NewMalflaeche();
  mal->Hinzu(NewRechteck(10, 100, 0, 0));  // board pixel (10, 100)
  mal->Hinzu(NewRechteck(9, 200, 0, 0));   // board pixel (9, 200)
  mal->SetZoom(1.1f);
  // 11 / 1.1f is exactly 10 in single precision (a double quotient would give 9).
  EXPECT_EQ(mal->zeichnen(11, 110, 0, 0), 0);
  EXPECT_EQ(mal->zeichnen(11, 220, 0, 0), 65535);
  mal->SetZoom(0.1f);
  mal->Hinzu(NewRechteck(10, 1, 0, 0));
  EXPECT_EQ(mal->zeichnen(1, 0, 0, 0), 0);  // row 0 is frame anyway
  EXPECT_EQ(mal->zeichnen(1, 0, 0, 0), 0);
  EXPECT_EQ(mal->zeichnen(40, 10, 0, 0), 65535);  // column 400: off the board
  EXPECT_EQ(mal->zeichnen(40, 0, 0, 0), 0);       // except on frame row 0
}

TEST(PixelgeneratorZoom, HalfZoomHidesOddPixels) {
  auto mal = NewMalflaeche();
  mal->Hinzu(NewRechteck(101, 101, 0, 0));
  mal->Hinzu(NewRechteck(6, 8, 0, 0));
  mal->SetZoom(0.5f);
  std::vector<std::uint8_t> bild(300 * 300);
  mal->zeichneBild(bild.data(), 300, 300, 300);
  int schwarzInnen = 0;
  for (int y = 1; y < 300; ++y)
    for (int x = 1; x < 300; ++x) schwarzInnen += bild[y * 300 + x] == 0;
  EXPECT_EQ(schwarzInnen, 1);  // only (6, 8), shown at device (3, 4)
  EXPECT_EQ(bild[4 * 300 + 3], 0);
}

// The whole-image paths must give exactly the per-pixel rule, with each
// set of vector instructions this processor has (a higher one than it has
// runs the highest it has).
struct Bildgroesse {
  float zoom;
  int w, h;
  bool rauschen = false;  // a board of random pixels instead of figures
};

class BildGleichPixel : public testing::TestWithParam<std::tuple<Bildgroesse, Befehlssatz>> {
protected:
  void SetUp() override {
    befehlssatzBegrenzen(std::get<Befehlssatz>(GetParam()));
    zeichnen();
  }
  void TearDown() override { befehlssatzBegrenzen(Befehlssatz::Avx512); }

  const Bildgroesse& groesse() const { return std::get<Bildgroesse>(GetParam()); }

  void zeichnen() {
    if (groesse().rauschen) {
      std::mt19937 zufall(17);
      for (int i = 0; i < 40000; ++i) mal->Hinzu(NewRechteck(zufall() % 400, zufall() % 500, 0, 0));
    } else {
      for (std::int64_t i = 0; i < 40; ++i) mal->Hinzu(NewRechteck(i * 9 - 20, i * 13 - 30, 7 + i % 5, 11 + i % 3));
      mal->Hinzu(NewText(5, 60, "Zoom 1.5 gjpqy"));
    }
    mal->SetZoom(groesse().zoom);
  }

  // Every pixel of a four-byte image, rows `abstand` pixels apart.
  void gleichDerRegel(const std::vector<std::uint32_t>& bild, std::ptrdiff_t abstand,
                      std::uint32_t schwarz = 0xFF000000, std::uint32_t weiss = 0xFFFFFFFF) const {
    const auto [zoom, w, h, rauschen] = groesse();
    for (int yy = 0; yy < h; ++yy)
      for (int xx = 0; xx < w; ++xx)
        ASSERT_EQ(bild[yy * abstand + xx], mal->zeichnen(xx, yy, w, h) == 0 ? schwarz : weiss)
            << "zoom " << zoom << " at " << xx << "," << yy;
  }

  void fensterbildPruefen(std::uint32_t schwarz, std::uint32_t weiss, int polster);

  std::shared_ptr<Malflaeche> mal = NewMalflaeche();
};

TEST_P(BildGleichPixel, GreyImageIsBitIdentical) {
  const auto [zoom, w, h, rauschen] = groesse();
  const std::ptrdiff_t abstand = w + 3;
  std::vector<std::uint8_t> bild(static_cast<std::size_t>(abstand * h), 77);
  mal->zeichneBild(bild.data(), w, h, abstand);
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx)
      ASSERT_EQ(bild[yy * abstand + xx], mal->zeichnen(xx, yy, w, h) >> 8)
          << "zoom " << zoom << " at " << xx << "," << yy;
  if (h > 0) {
    EXPECT_EQ(bild[abstand - 1], 77);  // the row padding is left alone
  }
}

// The saved picture is the rule's image at zoom 1, whatever the surface's
// zoom, frame included: packed straight from the picture's rows, a bit in the
// wrong place of a byte, word or row shows, on a board of random pixels too.
TEST_P(BildGleichPixel, SavedPictureIsTheRuleAtZoomOne) {
  const Bilddatei bild = brettbild(*mal);
  ASSERT_EQ(bild.Pixel.size(), 400u * 500u);
  mal->SetZoom(1.0f);
  for (int y = 0; y < 500; ++y)
    for (int x = 0; x < 400; ++x)
      ASSERT_EQ(bild.Pixel[static_cast<std::size_t>(y * 400 + x)], mal->zeichnen(x, y, 400, 500) >> 8)
          << "at " << x << "," << y;
  EXPECT_EQ(brettBitbild(*mal).Zeilen, bild.gepackt().Zeilen);
}

// The first frame draws the whole image; each change after it redraws only
// the device pixels that folgen() answers, and the image must then be what a
// whole regeneration gives. The changes: a large figure, one on the frame
// row, a drag step of a box and a clear.
// Qt's RGB32 values, whose white has four equal bytes, and the Windows DIB's,
// whose white has not; rows with padding after them, and rows back to back,
// whose repeated rows are copied as one stretch.
TEST_P(BildGleichPixel, WindowImageIsBitIdenticalAfterRedrawingOnlyWhatChanged) {
  for (const auto& [schwarz, weiss] :
       {std::pair<std::uint32_t, std::uint32_t>{0xFF000000, 0xFFFFFFFF}, {0x000000, 0xFFFFFF}})
    fensterbildPruefen(schwarz, weiss, 3);
  fensterbildPruefen(0xFF000000, 0xFFFFFFFF, 0);
}

void BildGleichPixel::fensterbildPruefen(std::uint32_t schwarz, std::uint32_t weiss, int polster) {
  mal->Abwischen();
  zeichnen();
  const int w = groesse().w, h = groesse().h;
  const std::ptrdiff_t abstand = w + polster;
  std::vector<std::uint32_t> bild(static_cast<std::size_t>(abstand * h), 77);
  Bildstand stand;
  const auto frame = [&] {
    const Bereich neu = stand.folgen(*mal, w, h);
    if (!neu.leer())
      stand.zeichne(&bild[static_cast<std::size_t>(neu.y0 * abstand + neu.x0)], abstand * 4, neu, schwarz, weiss);
    return neu;
  };
  EXPECT_EQ(frame(), (Bereich{0, 0, w, h}));
  gleichDerRegel(bild, abstand, schwarz, weiss);
  if (h > 0 && polster > 0) {
    EXPECT_EQ(bild[abstand - 1], 77u);  // the row padding is left alone
  }
  auto kasten = NewRechteckflaeche(150, 150, 40, 40);
  const std::vector<std::function<void()>> aenderungen = {[&] { mal->Hinzu(NewRechteck(2, 3, 150, 200)); },
                                                          [&] { mal->Hinzu(NewText(100, 498, "unten am Rand")); },
                                                          [&] { mal->Hinzu(kasten); },
                                                          [&] {
                                                            kasten->Verschieben(5, -3);
                                                            mal->NeuZeichen();
                                                          },
                                                          [&] { mal->Abwischen(); }};
  for (const auto& aendern : aenderungen) {
    aendern();
    frame();
    gleichDerRegel(bild, abstand, schwarz, weiss);
    EXPECT_EQ(stand.Generation(), mal->Generation());
  }
}

// What changed shows on the device pixels answered and on no others: a box
// moved by a few pixels on a large image repaints a small part of it.
TEST(Bildstand, AnswersTheDevicePixelsOfTheChangedBoardPixels) {
  auto mal = NewMalflaeche();
  mal->SetZoom(4.3f);
  auto kasten = NewRechteckflaeche(150, 150, 40, 40);
  mal->Hinzu(kasten);
  Bildstand stand;
  EXPECT_EQ(stand.folgen(*mal, 3840, 2160), (Bereich{0, 0, 3840, 2160}));
  EXPECT_TRUE(stand.folgen(*mal, 3840, 2160).leer());
  kasten->Verschieben(5, 5);
  mal->NeuZeichen();
  // Board columns and rows 150 .. 195 changed: from the first device pixel
  // that shows board pixel 150 to the first that shows 196.
  const auto erstes = [](int brett) {
    int geraet = 0;
    while (static_cast<int>(static_cast<float>(geraet) / 4.3f) < brett) ++geraet;
    return geraet;
  };
  EXPECT_EQ(stand.folgen(*mal, 3840, 2160), (Bereich{erstes(150), erstes(150), erstes(196), erstes(196)}));
  mal->Hinzu(NewRechteck(-9, -9, 0, 0));  // a new generation that changes no pixel
  EXPECT_TRUE(stand.folgen(*mal, 3840, 2160).leer());
  EXPECT_EQ(stand.Generation(), mal->Generation());
  mal->SetZoom(0.5f);
  EXPECT_EQ(stand.folgen(*mal, 3840, 2160), (Bereich{0, 0, 3840, 2160}));
  mal->Hinzu(NewRechteck(101, 101, 0, 0));  // an odd pixel: no device pixel shows it at zoom 0.5
  EXPECT_TRUE(stand.folgen(*mal, 3840, 2160).leer());
  EXPECT_EQ(stand.folgen(*mal, 300, 2160), (Bereich{0, 0, 300, 2160}));  // another size
}

// A stand that took the picture for a whole drawing compares the next
// picture with that one, at the size and zoom it took it for.
TEST(Bildstand, ComparesWithThePictureTakenForAWholeDrawing) {
  auto mal = NewMalflaeche();
  Bildstand stand;
  stand.folgen(*mal, 400, 500);
  mal->Hinzu(NewRechteck(10, 10, 20, 20));
  mal->SetZoom(2.0f);
  stand.uebernehmen(*mal, 900, 1100);
  EXPECT_EQ(stand.Generation(), mal->Generation());
  EXPECT_EQ(stand.Ganz(), (Bereich{0, 0, 900, 1100}));
  EXPECT_TRUE(stand.folgen(*mal, 900, 1100).leer());
  mal->Hinzu(NewRechteck(100, 200, 0, 0));
  EXPECT_EQ(stand.folgen(*mal, 900, 1100), (Bereich{200, 400, 202, 402}));
}

std::string fallname(const testing::TestParamInfo<BildGleichPixel::ParamType>& info) {
  const Bildgroesse& b = std::get<Bildgroesse>(info.param);
  constexpr const char* saetze[] = {"Grund", "Avx2", "Avx512"};
  return "Zoom" + std::to_string(static_cast<int>(b.zoom * 100)) + "_" + std::to_string(b.w) + "x" +
         std::to_string(b.h) + (b.rauschen ? "_Rauschen" : "") + "_" +
         saetze[static_cast<int>(std::get<Befehlssatz>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BildGleichPixel,
    testing::Combine(testing::Values(Bildgroesse{0.1f, 64, 80}, Bildgroesse{0.5f, 400, 500}, Bildgroesse{1, 400, 500},
                                     Bildgroesse{1, 613, 707}, Bildgroesse{1.1f, 440, 550}, Bildgroesse{1.5f, 601, 751},
                                     Bildgroesse{2, 801, 1001}, Bildgroesse{29.9f, 1200, 900}, Bildgroesse{0.3f, 1, 1},
                                     Bildgroesse{1.35f, 0, 0}, Bildgroesse{1, 300, 200}, Bildgroesse{4.3f, 3840, 2160},
                                     Bildgroesse{1, 400, 500, true}, Bildgroesse{2.5f, 1920, 1080, true},
                                     Bildgroesse{0.7f, 500, 600, true}),
                     testing::Values(Befehlssatz::Grund, Befehlssatz::Avx2, Befehlssatz::Avx512)),
    fallname);

// The generation changes with the picture and the zoom, and with nothing else.
TEST(Bildgeneration, ChangesWithThePictureAndTheZoomAlone) {
  auto mal = NewMalflaeche();
  const std::uint64_t anfang = mal->Generation();
  mal->Repaint();
  mal->SetZoom(1.0f);
  EXPECT_EQ(mal->Generation(), anfang);
  EXPECT_EQ(mal->Momentaufnahme().Generation, anfang);
  mal->SetZoom(2.0f);
  EXPECT_GT(mal->Generation(), anfang);
  EXPECT_EQ(mal->Momentaufnahme().Zoom, 2.0f);
  for (const auto aendern :
       {+[](Malflaeche& m) { m.Hinzu(NewRechteck(-9, -9, 0, 0)); }, +[](Malflaeche& m) { m.Abwischen(); },
        +[](Malflaeche& m) { m.NeuZeichen(); }, +[](Malflaeche& m) { m.AlleZeichnen(); }}) {
    const auto vorher = mal->Generation();
    aendern(*mal);
    EXPECT_GT(mal->Generation(), vorher);
  }
}

// --- Threads -----------------------------------------------------------------

TEST(MalflaecheThreads, ClientDrawsWhileImageRegeneratesAndZoomChanges) {
  auto mal = NewMalflaeche();
  auto raster = std::make_shared<ZaehlendesRaster>();
  mal->SetzeRaster(raster);
  // Each thread does a fixed amount of work, so none waits on another's
  // progress however the lock is shared out.
  std::thread client([&] {
    for (int runde = 0; runde < 100; ++runde) {
      mal->Abwischen();
      for (int i = 0; i < 20; ++i) mal->Hinzu(NewRechteck(runde % 50 + i, i * 20, 30, 10));
      mal->Hinzu(NewText(3, 396, std::to_string(runde)));
    }
  });
  std::thread zoom([&] {
    for (int i = 0; i < 2000; ++i) mal->SetZoom(0.5f + static_cast<float>(i % 20) * 0.1f);
  });
  std::vector<std::uint8_t> bild(450 * 550);
  for (int i = 0; i < 40; ++i) mal->zeichneBild(bild.data(), 450, 550, 450);
  client.join();
  zoom.join();
  EXPECT_EQ(mal->GetObjekte().size(), 21u);
  EXPECT_EQ(raster->aufrufe, 100 * 22);
}

}  // namespace
}  // namespace zeichenpult
