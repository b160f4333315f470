/*
 * Stateless commit rule: the edited flag decides only when the event is not Return.
 */
#include "zeichenpult/intern/fenster/Feldbestaetigung.h"

namespace zeichenpult {

bool uebernimmt(Feldereignis ereignis, bool bearbeitet) { return ereignis == Feldereignis::Eingabetaste || bearbeitet; }

}  // namespace zeichenpult
