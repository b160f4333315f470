#pragma once

#include "einUndAusgabe/EinUndAusgabe.h"
#include "stabgrafik/Stabgrafik.h"

#include <functional>
#include <utility>

namespace stabgrafik {

// Carries out one pass of the dialog on sd without the redraw: writes the
// menu, reads a choice and acts on it (1 reads a title and a value and adds
// the bar, 2 reads a title and deletes it, anything else does nothing).
// vorDerFrage is called before each prompt, the menu's too, and so before
// each read. False when the dialog is to end: the choice was 0, or
// input ended for good.
bool menueschritt(Stabgrafik& sd, einUndAusgabe::EinUndAusgabe& io, const std::function<void()>& vorDerFrage);

// The console dialog that edits a chart and shows it on a board after every
// choice. It owns the chart and the console reader; the board is the caller's
// and outlives it. Brett is any board with Abwischen, NeuesRechteck and
// NeuerText. Runs on the caller's thread; the fields are open to tests.
//
// A redraw that the next answers would replace before anyone sees it is left
// out: the chart is drawn before a prompt only when no line of input is
// waiting (io.EingabeWartet()), and always once when the dialog ends. So a
// dialog answered one answer at a time, at a terminal or through a pipe,
// shows the chart after every pass before it asks again, while input that is
// already there (a pipe, a file, a pasted block) is read through without the
// pictures in between: a redraw costs time with the number of bars.
//
// When input ends for good (io.AmEnde(): the end of a pipe or file, a closed
// terminal), wherever that is met, the dialog ends as for choice 0: the chart
// is redrawn once and dialog() returns. A bar whose title or value line never
// came is not added, and a deletion whose title never came deletes nothing:
// an empty title read at such an end is no title. Prompts after that point are
// not written. At a terminal that stays open, Ctrl+D is no such end: it reads
// as an empty line and the dialog goes on.
template <class Brett>
class Stabgrafiksteuerung {
public:
  void dialog() {           // runs passes until choice 0 or end of input, showing the chart after each
    bool veraltet = false;  // the board shows a chart older than sd
    const auto zeigen = [&] {
      if (veraltet && !io.EingabeWartet()) {
        sd.zeichnen(ib);
        veraltet = false;
      }
    };
    while (menueschritt(sd, io, zeigen)) veraltet = true;
    sd.zeichnen(ib);
  }

  Stabgrafik sd;
  Brett& ib;
  einUndAusgabe::EinUndAusgabe io;
};

// A controller with an empty chart on ib, talking over io (by default
// standard input and output).
template <class Brett>
Stabgrafiksteuerung<Brett> NewStabgrafiksteuerung(Brett& ib, einUndAusgabe::EinUndAusgabe io = einUndAusgabe::New()) {
  return Stabgrafiksteuerung<Brett>{NewStabgrafik(), ib, std::move(io)};
}

}  // namespace stabgrafik
