// A drag step that keeps the plain figures' layer must leave exactly the
// picture that a full rebuild would make, whatever changed in between.
#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include "zeichenpult/intern/bild/Befehlssatz.h"
#include "zeichenpult/intern/bild/Zeilenbild.h"
#include "zeichenpult/intern/fenster/Bildstand.h"

#include "zeichenpult/Kreis.h"
#include "zeichenpult/Kreisflaeche.h"
#include "zeichenpult/Linie.h"
#include "zeichenpult/Rechteck.h"
#include "zeichenpult/Rechteckflaeche.h"
#include "zeichenpult/Text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace zeichenpult {
namespace {

struct Zustimmung : MausInterface {
  bool MitMausAngeklickt(const std::string&, std::int64_t, std::int64_t) override { return true; }
  bool MitMausLosgelassen(const std::string&, std::int64_t, std::int64_t) override { return true; }
  bool MitMausVerschoben(const std::string&, std::int64_t, std::int64_t) override { return true; }
};

// A client's own figure type, built on Punkt: a horizontal bar whose length
// the client changes without moving it. With a stamp it marks each change of
// its length; without one it answers none, and every redraw is a full one.
struct Balken : Punkt {
  Balken(std::int64_t x, std::int64_t y, bool gestempelt) : Punkt(x, y), gestempelt(gestempelt) {}
  void Zeichnen(Matrix& m) const override {
    for (std::int64_t i = 0; i < laenge; ++i) m.setzePunkt(GetX() + i, GetY());
  }
  const Stempel* GetStempel() const override { return gestempelt ? Punkt::GetStempel() : nullptr; }
  void SetLaenge(std::int64_t l) {
    laenge = l;
    Geaendert();
  }
  const bool gestempelt;
  std::atomic<std::int64_t> laenge{3};
};

Balken& balken(const std::shared_ptr<Geo>& g) { return dynamic_cast<Balken&>(*g); }

// A fresh matrix with every figure drawn, plain ones first.
Matrix vollerNeubau(const Malflaeche& mal) {
  Matrix m = basis;
  for (const auto& o : mal.GetObjekte()) o->Zeichnen(m);
  for (const auto& v : mal.GetKlickbar()) v->Objekt->Zeichnen(m);
  return m;
}

struct Szene {
  Szene() {
    for (std::int64_t i = 0; i < 20; ++i) mal->Hinzu(NewRechteck(i * 19, 100 + i * 7, 12, 30));
    mal->Hinzu(kasten);
    mal->Hinzu(text);
    mal->VerschiebbarHinzu(
        std::make_shared<Verschiebbar>(Verschiebbar{griff, "griff", std::make_shared<Zustimmung>()}));
  }
  std::shared_ptr<Verschiebbar> eintrag(std::shared_ptr<Geo> figur, const char* name) {
    auto v = std::make_shared<Verschiebbar>(Verschiebbar{std::move(figur), name, std::make_shared<Zustimmung>()});
    mal->VerschiebbarHinzu(v);
    return v;
  }

  std::shared_ptr<Malflaeche> mal = NewMalflaeche();
  std::shared_ptr<Rechteck> kasten = NewRechteck(300, 300, 20, 20);
  std::shared_ptr<Text> text = NewText(50, 60, "Zeichenpult");
  std::shared_ptr<Rechteck> griff = NewRechteck(200, 200, 30, 20);
  std::shared_ptr<Kreisflaeche> ball = NewKreisflaeche(100, 300, 12);
};

struct Zwischenschritt {
  const char* name;
  void (*vorbereiten)(Szene&);            // before the drag begins
  void (*zwischen)(Szene&, int schritt);  // before each drag step
};

void nichts(Szene&) {}
void nichts(Szene&, int) {}

class GehalteneGrundschicht : public testing::TestWithParam<Zwischenschritt> {};

TEST_P(GehalteneGrundschicht, EveryDragStepShowsWhatAFullRebuildShows) {
  Szene s;
  GetParam().vorbereiten(s);
  s.mal->Dragged({205, 205});
  ASSERT_TRUE(s.mal->GetDragging());
  ASSERT_EQ(s.mal->GetMatrix().Punkte, vollerNeubau(*s.mal).Punkte);
  for (int schritt = 0; schritt < 6; ++schritt) {
    GetParam().zwischen(s, schritt);
    s.mal->Dragged({205.0f + static_cast<float>(schritt % 3) * 7, 205.0f + static_cast<float>(schritt)});
    ASSERT_EQ(s.mal->GetMatrix().Punkte, vollerNeubau(*s.mal).Punkte) << "after step " << schritt;
  }
  s.mal->DragEnd();
  EXPECT_EQ(s.mal->GetMatrix().Punkte, vollerNeubau(*s.mal).Punkte);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, GehalteneGrundschicht,
    testing::Values(
        Zwischenschritt{"NothingElse", nichts, nichts},
        Zwischenschritt{"ClientMovesAPlainRectangle", nichts, [](Szene& s, int i) { s.kasten->SetX(300 - 11 * i); }},
        Zwischenschritt{"ClientShiftsAPlainText", nichts, [](Szene& s, int) { s.text->Verschieben(3, 2); }},
        Zwischenschritt{"ClientMovesAPlainFigureThereAndBack", nichts,
                        [](Szene& s, int i) { s.kasten->SetY(i % 2 ? 300 : 10); }},
        Zwischenschritt{"ClientAssignsAPlainRectangleANewExtent", nichts,
                        [](Szene& s, int i) {
                          *s.kasten = Rechteck(s.kasten->GetX(), s.kasten->GetY(), 5 + i * 9, 20);
                        }},
        Zwischenschritt{"ClientAddsAPlainFigure", nichts,
                        [](Szene& s, int i) { s.mal->Hinzu(NewRechteck(10 * i, 450, 4, 4)); }},
        Zwischenschritt{"ClientSetsAPlainRectanglesExtents", nichts,
                        [](Szene& s, int i) {
                          s.kasten->SetBreite(5 + i * 9);
                          s.kasten->SetHoehe(30 - i);
                        }},
        Zwischenschritt{"ClientChangesAPlainLinesEnds", [](Szene& s) { s.mal->Hinzu(NewLinie(10, 20, 200, 90)); },
                        [](Szene& s, int i) {
                          auto& l = dynamic_cast<Linie&>(*s.mal->GetObjekte().back());
                          i % 2 ? l.SetX2(300 - 20 * i) : l.SetY2(40 * i);
                          if (i % 3 == 2) l.SetX(5 * i);
                        }},
        Zwischenschritt{"ClientSetsAPlainCirclesRadius", [](Szene& s) { s.mal->Hinzu(NewKreis(100, 400, 5)); },
                        [](Szene& s, int i) {
                          dynamic_cast<Kreis&>(*s.mal->GetObjekte().back()).SetRadius(5 + 7 * i);
                        }},
        Zwischenschritt{"ClientSetsAPlainDiscsRadius", [](Szene& s) { s.mal->Hinzu(NewKreisflaeche(100, 400, 5)); },
                        [](Szene& s, int i) {
                          dynamic_cast<Kreisflaeche&>(*s.mal->GetObjekte().back()).SetRadius(i % 2 ? -1 : 3 * i);
                        }},
        Zwischenschritt{"ClientSetsAPlainFilledRectanglesExtents",
                        [](Szene& s) { s.mal->Hinzu(NewRechteckflaeche(20, 420, 5, 5)); },
                        [](Szene& s, int i) {
                          auto& r = dynamic_cast<Rechteckflaeche&>(*s.mal->GetObjekte().back());
                          i % 2 ? r.SetBreite(5 + 9 * i) : r.SetHoehe(10 - 3 * i);
                        }},
        Zwischenschritt{"ClientSetsAPlainTextsString", nichts,
                        [](Szene& s, int i) { s.text->SetInhalt(std::string(static_cast<std::size_t>(i), 'W')); }},
        Zwischenschritt{"ClientFigureTypeWithAStampChangesWithoutMoving",
                        [](Szene& s) { s.mal->Hinzu(std::make_shared<Balken>(20, 480, true)); },
                        [](Szene& s, int i) { balken(s.mal->GetObjekte().back()).SetLaenge(3 + 40 * i); }},
        Zwischenschritt{"ClientFigureTypeWithoutAStampChangesWithoutMoving",
                        [](Szene& s) { s.mal->Hinzu(std::make_shared<Balken>(20, 480, false)); },
                        [](Szene& s, int i) { balken(s.mal->GetObjekte().back()).laenge = 3 + 40 * i; }},
        Zwischenschritt{"ClientFigureTypeWithoutAStampAsAnEntry",
                        [](Szene& s) { s.eintrag(std::make_shared<Balken>(20, 470, false), "balken"); },
                        [](Szene& s, int i) { balken(s.mal->GetKlickbar().back()->Objekt).laenge = 3 + 30 * i; }},
        // The two entries below hold one figure: each move of it must be
        // told apart from a move of a plain figure in the same interval.
        Zwischenschritt{"EntryRegisteredTwice",
                        [](Szene& s) { s.mal->VerschiebbarHinzu(s.eintrag(NewRechteck(250, 400, 10, 10), "doppelt")); },
                        [](Szene& s, int i) {
                          s.kasten->SetX(150 + 7 * i);
                          s.mal->GetKlickbar().back()->Objekt->SetX(300 - 9 * i);
                        }},
        Zwischenschritt{"TwoEntriesShareOneFigure",
                        [](Szene& s) {
                          const auto figur = NewRechteck(250, 400, 10, 10);
                          s.eintrag(figur, "eins");
                          s.eintrag(figur, "zwei");
                        },
                        [](Szene& s, int i) {
                          s.kasten->SetX(150 + 7 * i);
                          s.mal->GetKlickbar().back()->Objekt->SetX(300 - 9 * i);
                        }},
        Zwischenschritt{"HeldFigureIsAlsoAPlainFigure", [](Szene& s) { s.mal->Hinzu(s.griff); }, nichts},
        Zwischenschritt{"ClientMovesAnotherEntry", [](Szene& s) { s.eintrag(NewText(10, 30, "oben"), "oben"); },
                        [](Szene& s, int i) { s.mal->GetKlickbar().back()->Objekt->SetX(10 + 13 * i); }},
        Zwischenschritt{"ManyEntriesAboveTheHeldOneOneMoved",
                        [](Szene& s) {
                          for (int i = 0; i < 40; ++i) s.eintrag(NewRechteck(9 * i, 150 + 5 * i, 6, 6), "oben");
                        },
                        [](Szene& s, int i) { s.mal->GetKlickbar()[20]->Objekt->SetY(30 + 11 * i); }},
        Zwischenschritt{"ClientRemovesAnotherEntry",
                        [](Szene& s) { s.eintrag(NewRechteck(205, 210, 40, 40), "darunter"); },
                        [](Szene& s, int i) {
                          if (i == 2) s.mal->VerschiebbarEntfernen(s.mal->GetKlickbar().back());
                        }},
        Zwischenschritt{"ClientRegistersAnEntry", nichts,
                        [](Szene& s, int i) { s.eintrag(NewRechteck(350, 20 + 30 * i, 8, 8), "neu"); }},
        Zwischenschritt{"ClientRemovesAPlainFigure", nichts,
                        [](Szene& s, int i) {
                          if (i == 2) s.mal->Entfernen(s.kasten);
                        }},
        Zwischenschritt{"ClientRemovesTheHeldFiguresPlainPlace", [](Szene& s) { s.mal->Hinzu(s.griff); },
                        [](Szene& s, int i) {
                          if (i == 1) s.mal->Entfernen(s.griff);
                        }},
        Zwischenschritt{"ClientRemovesAndAddsAgain", nichts,
                        [](Szene& s, int i) {
                          if (i % 2) {
                            s.mal->Entfernen(s.text);
                          } else {
                            s.mal->Hinzu(s.text);
                            s.text->SetX(50 + 9 * i);
                          }
                        }},
        Zwischenschritt{"ClientMovesAPlainFigureFromAnotherThread", nichts,
                        [](Szene& s, int i) {
                          std::thread client([&] { s.kasten->SetX(100 + 17 * i); });
                          client.join();
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

// A step that leaves the held figure where it was rebuilds nothing: the
// picture's generation stays, so the window regenerates nothing either.
TEST(GehalteneGrundschicht, AStepThatMovesNothingChangesNothing) {
  Szene s;
  s.mal->Dragged({205, 205});
  s.mal->Dragged({207, 205});
  const std::uint64_t vorher = s.mal->Generation();
  s.mal->Dragged({207.4f, 205.3f});  // the same board pixel
  s.mal->Dragged({207, 205});
  EXPECT_EQ(s.mal->Generation(), vorher);
  s.kasten->SetX(s.kasten->GetX());  // no change either
  s.mal->Dragged({207, 205});
  EXPECT_EQ(s.mal->Generation(), vorher);
  s.text->SetY(61);
  s.mal->Dragged({207, 205});
  EXPECT_GT(s.mal->Generation(), vorher);
  EXPECT_EQ(s.mal->GetMatrix().Punkte, vollerNeubau(*s.mal).Punkte);
}

// Without draggable entries a redraw's fresh layer is the picture itself;
// what is then drawn into the picture in place (Hinzu) must not stay in a
// layer that a later redraw or removal builds on.
TEST(GehalteneGrundschicht, APictureThatIsTheLayerShowsEachChangeOnce) {
  auto mal = NewMalflaeche();
  const auto kasten = NewRechteckflaeche(300, 300, 20, 20);
  const auto dazu = NewRechteck(10, 450, 30, 4);
  mal->Hinzu(NewRechteck(20, 100, 12, 30));
  mal->Hinzu(kasten);
  const std::vector<void (*)(Malflaeche&, Rechteckflaeche&, const std::shared_ptr<Rechteck>&)> schritte{
      [](Malflaeche& m, Rechteckflaeche& k, const auto&) {
        k.SetX(250);
        m.NeuZeichen();
      },
      [](Malflaeche& m, Rechteckflaeche&, const auto& d) { m.Hinzu(d); },
      [](Malflaeche& m, Rechteckflaeche&, const auto&) { m.NeuZeichen(); },
      [](Malflaeche& m, Rechteckflaeche& k, const auto&) {
        k.SetX(200);
        m.NeuZeichen();
      },
      [](Malflaeche& m, Rechteckflaeche&, const auto& d) { m.Entfernen(d); },
      [](Malflaeche& m, Rechteckflaeche& k, const auto&) {
        k.SetY(100);
        m.NeuZeichen();
      },
  };
  for (std::size_t i = 0; i < schritte.size(); ++i) {
    schritte[i](*mal, *kasten, dazu);
    ASSERT_EQ(mal->GetMatrix().Punkte, vollerNeubau(*mal).Punkte) << "after step " << i;
  }
}

// Removing a plain figure builds the layer anew once; the drag steps after
// it draw the plain figures no more than before.
TEST(GehalteneGrundschicht, RemovingRebuildsTheLayerOnceAndTheStepsKeepIt) {
  struct Zaehlpunkt : Punkt {
    using Punkt::Punkt;
    void Zeichnen(Matrix& m) const override {
      ++gezeichnet;
      Punkt::Zeichnen(m);
    }
    mutable std::atomic<int> gezeichnet{0};
  };
  Szene s;
  const auto zaehler = std::make_shared<Zaehlpunkt>(5, 5);
  s.mal->Hinzu(zaehler);
  s.mal->Dragged({205, 205});
  s.mal->Dragged({210, 205});
  const int vorher = zaehler->gezeichnet;
  s.mal->Entfernen(s.kasten);
  EXPECT_EQ(zaehler->gezeichnet, vorher + 1);
  for (int i = 0; i < 5; ++i) s.mal->Dragged({211.0f + static_cast<float>(i), 206});
  EXPECT_EQ(zaehler->gezeichnet, vorher + 1);
  EXPECT_EQ(s.mal->GetMatrix().Punkte, vollerNeubau(*s.mal).Punkte);
}

// A drag step draws the held figure alone over a layer of the rest: its cost
// does not grow with the other entries, which the steps do not draw again.
TEST(GehalteneGrundschicht, TheStepsDrawOnlyTheHeldFigure) {
  struct Zaehlpunkt : Punkt {
    using Punkt::Punkt;
    void Zeichnen(Matrix& m) const override {
      ++gezeichnet;
      Punkt::Zeichnen(m);
    }
    mutable std::atomic<int> gezeichnet{0};
  };
  Szene s;
  const auto zaehler = std::make_shared<Zaehlpunkt>(5, 5);
  for (int i = 0; i < 30; ++i) s.eintrag(i == 15 ? std::shared_ptr<Geo>(zaehler) : NewRechteck(i, 3 * i, 2, 2), "e");
  s.mal->Dragged({205, 205});
  s.mal->Dragged({210, 205});
  const int vorher = zaehler->gezeichnet;
  for (int i = 0; i < 5; ++i) s.mal->Dragged({211.0f + static_cast<float>(i), 206});
  s.mal->DragEnd();
  EXPECT_EQ(zaehler->gezeichnet, vorher);
  EXPECT_EQ(s.mal->GetMatrix().Punkte, vollerNeubau(*s.mal).Punkte);
}

// The client moves kept figures while the window drags: once both are done,
// the next step shows every figure where it is.
TEST(GehalteneGrundschicht, ClientMovingFiguresDuringADragIsSeenAtTheNextStep) {
  Szene s;
  s.mal->Dragged({205, 205});
  std::thread client([&] {
    for (int i = 0; i < 2000; ++i) {
      s.kasten->SetX(i % 380);
      s.text->Verschieben(i % 2 ? 1 : -1, 0);
    }
  });
  for (int i = 0; i < 200; ++i) s.mal->Dragged({205.0f + static_cast<float>(i % 50), 205});
  client.join();
  s.mal->Dragged({230, 210});
  EXPECT_EQ(s.mal->GetMatrix().Punkte, vollerNeubau(*s.mal).Punkte);
}

// Another thread moves an entry's figure all the while: every redraw after a
// move of a plain figure still shows that figure where the client put it.
TEST(GehalteneGrundschicht, AnEntryMovedByAnotherThreadHidesNoPlainMove) {
  Szene s;
  const auto wanderer = NewRechteck(0, 480, 5, 5);
  s.eintrag(wanderer, "wanderer");
  std::atomic<bool> fertig{false};
  std::thread fremd([&] {
    for (std::int64_t i = 0; !fertig; ++i) wanderer->SetX(i % 300);
  });
  constexpr std::uint16_t schwarz = 0;
  int verpasst = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::int64_t x = i % 2 ? 150 : 300;
    s.kasten->SetX(x);
    s.mal->NeuZeichen();
    verpasst += s.mal->zeichnen(x, 310, 400, 500) != schwarz || s.mal->zeichnen(450 - x, 310, 400, 500) == schwarz;
  }
  fertig = true;
  fremd.join();
  EXPECT_EQ(verpasst, 0);
}

// Every kind of change at once, from four threads: the client moves, resizes
// and renames plain figures, another thread moves an entry's figure, the
// window drags and regenerates its image. Run under TSan, it finds a race on
// any of them; once all stop, one redraw shows what a full rebuild shows.
TEST(GehalteneGrundschicht, ConcurrentMovesStress) {
  Szene s;
  const auto wanderer = NewText(0, 490, "w");
  s.eintrag(wanderer, "wanderer");
  std::atomic<int> laufend{3};
  std::thread client([&] {
    for (int i = 0; i < 3000; ++i) {
      s.kasten->SetX(i % 380);
      s.kasten->SetBreite(i % 17);
      s.text->SetInhalt(i % 2 ? "Zeichenpult" : "Brett");
      s.text->Verschieben(i % 2 ? 1 : -1, 0);
      if (i % 7 == 0) *s.text = Text(s.text->GetX(), 60, std::string(static_cast<std::size_t>(i % 13), 'x'));
    }
    --laufend;
  });
  std::thread fremd([&] {
    for (int i = 0; i < 3000; ++i) {
      wanderer->SetX(i % 390);
      wanderer->SetInhalt(std::to_string(i));
    }
    --laufend;
  });
  std::thread gestik([&] {
    for (int i = 0; i < 300; ++i) {
      s.mal->Dragged({205.0f + static_cast<float>(i % 40), 205});
      if (i % 50 == 49) s.mal->DragEnd();
    }
    --laufend;
  });
  std::vector<std::uint8_t> bild(400 * 500);
  while (laufend > 0) {
    s.mal->zeichneBild(bild.data(), 400, 500, 400);
    s.mal->NeuZeichen();
  }
  client.join();
  fremd.join();
  gestik.join();
  s.mal->NeuZeichen();
  EXPECT_EQ(s.mal->GetMatrix().Punkte, vollerNeubau(*s.mal).Punkte);
}

// Without entries a redraw clears in the layer only where the changed plain
// figures drew and draws again what lies there; the picture by rows then
// tells where it changed. After each step: the picture is what a full
// rebuild makes, its rows are those of that picture, every pixel that
// changed lies in the change told, which lies within `grenze` (the whole
// board where it is not told), and a window's image repaints exactly the
// pixels that changed.
struct Teilschritt {
  const char* name;
  void (*schritt)(Szene&, int i);
  Bereich grenze;
};

class TeilweiseGrundschicht : public testing::TestWithParam<Teilschritt> {
protected:
  static void pruefen(const Teilschritt& fall);
};

// The box of the pixels in which two pictures differ.
Bereich unterschied(const Matrix& a, const Matrix& b) {
  Bereich box;
  for (int x = 0; x < Breite; ++x)
    for (int y = 0; y < Hoehe; ++y)
      if (a.Punkte[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] !=
          b.Punkte[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)])
        box = box.mit({x, y, x + 1, y + 1});
  return box;
}

constexpr Bereich ganzesBrett{0, 0, 400, 500};

// The rows are made in part as the processor's path makes them whole: each
// path in turn.
TEST_P(TeilweiseGrundschicht, TheChangeToldHoldsEveryChangedPixelAndNoMore) {
  for (const Befehlssatz satz : {Befehlssatz::Grund, Befehlssatz::Avx2}) {
    befehlssatzBegrenzen(satz);
    pruefen(GetParam());
  }
  befehlssatzBegrenzen(Befehlssatz::Avx512);
}

void TeilweiseGrundschicht::pruefen(const Teilschritt& fall) {
  Szene s;
  s.mal->VerschiebbarEntfernen(s.mal->GetKlickbar().back());  // plain figures only
  s.mal->Hinzu(NewRechteckflaeche(90, 290, 25, 190));         // the ball's way crosses it
  s.mal->Hinzu(s.ball);
  s.mal->Hinzu(NewText(30, 330, "unter dem Ball"));
  Bildstand stand;
  stand.folgen(*s.mal, 400, 500);
  s.mal->NeuZeichen();
  for (int i = 0; i < 4; ++i) {
    const Matrix vorher = vollerNeubau(*s.mal);
    const Bildaufnahme alt = s.mal->Momentaufnahme();
    fall.schritt(s, i);
    const Matrix jetzt = vollerNeubau(*s.mal);
    ASSERT_EQ(s.mal->GetMatrix().Punkte, jetzt.Punkte) << "after step " << i;
    const Bildaufnahme neu = s.mal->Momentaufnahme();
    ASSERT_TRUE(*neu.Bild == Zeilenbild(jetzt)) << "after step " << i;
    const Bereich geaendert = unterschied(vorher, jetzt);
    if (neu.Generation == alt.Generation) {
      EXPECT_TRUE(geaendert.leer()) << "after step " << i;
    } else if (fall.grenze == ganzesBrett) {
      EXPECT_TRUE(neu.Vorgaenger != alt.Generation || neu.Aenderung.mit(geaendert) == neu.Aenderung);
    } else {
      ASSERT_EQ(neu.Vorgaenger, alt.Generation) << "after step " << i;
      EXPECT_EQ(neu.Aenderung.mit(geaendert), neu.Aenderung) << "after step " << i;
      EXPECT_EQ(fall.grenze.mit(neu.Aenderung), fall.grenze) << "after step " << i;
    }
    EXPECT_EQ(stand.folgen(*s.mal, 400, 500), geaendert) << "after step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, TeilweiseGrundschicht,
                         testing::Values(
                             // From (100, 300) off the filled rectangle: what the ball cleared of
                             // it is drawn again, and only the ball's boxes are told.
                             Teilschritt{"BallMovesOverAnotherFigure",
                                         [](Szene& s, int) {
                                           s.ball->Verschieben(7, 5);
                                           s.mal->NeuZeichen();
                                         },
                                         {88, 288, 141, 333}},
                             Teilschritt{"BallAndRectangleMoveAtOnce",
                                         [](Szene& s, int i) {
                                           s.ball->SetY(300 - 9 * i);
                                           s.kasten->SetX(300 + 3 * i);
                                           s.mal->NeuZeichen();
                                         },
                                         {88, 261, 331, 321}},
                             Teilschritt{"BallShrinks",
                                         [](Szene& s, int i) {
                                           s.ball->SetRadius(12 - 4 * i);
                                           s.mal->NeuZeichen();
                                         },
                                         {88, 288, 113, 313}},
                             Teilschritt{"BallLeavesTheBoard",
                                         [](Szene& s, int i) {
                                           s.ball->SetX(-20 + 11 * i);
                                           s.mal->NeuZeichen();
                                         },
                                         {0, 288, 113, 313}},
                             Teilschritt{"BallAtTheRightEdge",
                                         [](Szene& s, int i) {
                                           s.ball->SetX(380 + 6 * i);
                                           s.mal->NeuZeichen();
                                         },
                                         {88, 288, 400, 313}},
                             Teilschritt{"TextChanges",
                                         [](Szene& s, int i) {
                                           s.text->SetInhalt(std::string(static_cast<std::size_t>(i + 1), 'W'));
                                           s.mal->NeuZeichen();
                                         },
                                         {50, 20, 50 + 7 * 11 + 1, 60}},
                             Teilschritt{"NothingChanges", [](Szene& s, int) { s.mal->NeuZeichen(); }, {}},
                             Teilschritt{"BallMovesTwiceBetweenPictures",
                                         [](Szene& s, int) {
                                           s.ball->Verschieben(3, 0);
                                           s.mal->NeuZeichen();
                                           s.ball->Verschieben(3, 0);
                                           s.mal->NeuZeichen();
                                         },
                                         {88, 288, 137, 313}},
                             Teilschritt{"ClientFigureTypeChanges",
                                         [](Szene& s, int i) {
                                           if (i == 0) s.mal->Hinzu(std::make_shared<Balken>(20, 480, true));
                                           balken(s.mal->GetObjekte().back()).SetLaenge(3 + 40 * i);
                                           s.mal->NeuZeichen();
                                         },
                                         ganzesBrett},
                             Teilschritt{"FigureRemoved",
                                         [](Szene& s, int i) {
                                           if (i == 1) s.mal->Entfernen(s.text);
                                           s.ball->Verschieben(0, 4);
                                           s.mal->NeuZeichen();
                                         },
                                         ganzesBrett},
                             Teilschritt{"Wiped",
                                         [](Szene& s, int i) {
                                           if (i == 2) s.mal->Abwischen();
                                           s.mal->Hinzu(NewKreisflaeche(200, 100 + 20 * i, 5));
                                         },
                                         ganzesBrett}),
                         [](const auto& info) { return std::string(info.param.name); });

// A client moves the ball all the time while the board redraws and a window
// takes its pictures; once it stops, one redraw shows what a full rebuild
// shows, by rows too.
TEST(TeilweiseGrundschicht, ConcurrentMovesStress) {
  Szene s;
  s.mal->VerschiebbarEntfernen(s.mal->GetKlickbar().back());
  s.mal->Hinzu(s.ball);
  std::atomic<bool> fertig{false};
  std::thread client([&] {
    for (int i = 0; i < 20000; ++i) {
      s.ball->SetX(i % 400);
      s.ball->SetY(i % 250 + 100);
      s.kasten->SetX(i % 39 + 300);
    }
    fertig = true;
  });
  Bildstand stand;
  while (!fertig) {
    s.mal->NeuZeichen();
    stand.folgen(*s.mal, 400, 500);
  }
  client.join();
  s.mal->NeuZeichen();
  EXPECT_EQ(s.mal->GetMatrix().Punkte, vollerNeubau(*s.mal).Punkte);
  EXPECT_TRUE(*s.mal->Momentaufnahme().Bild == Zeilenbild(vollerNeubau(*s.mal)));
}

}  // namespace
}  // namespace zeichenpult
