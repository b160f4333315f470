#pragma once

namespace zeichenpult {

// What may commit the zoom field's text to the zoom rules.
enum class Feldereignis {
  Eingabetaste,   // Return in the field
  FokusVerloren,  // the field lost the focus
};

// The zoom field's commit, for every window layer: Return commits what the
// field holds, edited or not (so Return on a rejected text shows the zoom
// again); losing the focus commits only an edit made since the last commit.
// `bearbeitet`: the user changed the text since then, as the toolkit's own
// flag says (the zoom rules' writes are no edit).
bool uebernimmt(Feldereignis ereignis, bool bearbeitet);

}  // namespace zeichenpult
