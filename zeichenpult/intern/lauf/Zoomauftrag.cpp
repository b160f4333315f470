#include "zeichenpult/intern/lauf/Zoomauftrag.h"

#include "zeichenpult/intern/fenster/Fenster.h"
#include "zeichenpult/intern/fenster/Zoomregler.h"

#include <future>
#include <memory>
#include <utility>

namespace zeichenpult {

void zoomAuftragen(Fenster* fenster, Zoomregler& zoomregler, float zoom, std::unique_lock<std::mutex> sperre) {
  Zoomregler* const regler = &zoomregler;
  std::promise<bool> genommen;
  std::future<bool> antwort = genommen.get_future();
  bool hier = false;
  if (fenster && fenster->aufFensterfaden()) {
    hier = true;  // taken below, without the lock: the field's handler runs then
  } else if (fenster) {
    // The job alone holds the promise: dropped unrun, it breaks it.
    auto zusage = std::make_shared<std::promise<bool>>(std::move(genommen));
    fenster->einreihen([regler, zoom, zusage] { zusage->set_value(regler->nehmen(zoom)); });
  } else {
    genommen.set_value(false);
  }
  sperre.unlock();
  bool imFenster = false;
  if (hier) {
    imFenster = regler->nehmen(zoom);  // on the window's thread, which the window does not leave meanwhile
  } else {
    try {
      imFenster = antwort.get();
    } catch (const std::future_error&) {
      // The window was gone before its thread came to the job, which went with it.
    }
  }
  if (!imFenster) regler->ohneFeld(zoom);
}

}  // namespace zeichenpult
