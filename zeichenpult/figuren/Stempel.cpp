#include "zeichenpult/Stempel.h"

#include <algorithm>

namespace zeichenpult {

// The lock orders each change against each new watch: a change told before
// Beobachten returns was stored before it, so a drawing that follows
// Beobachten shows it; a change after that sets the watch.
void Stempel::Geaendert() noexcept {
  aenderungen.fetch_add(1, std::memory_order_release);
  const std::lock_guard<std::mutex> sperre(wachenSperre);
  for (const auto& w : wachen)
    if (const auto wache = w.lock()) wache->Geaendert.store(true, std::memory_order_release);
}

void Stempel::Beobachten(const std::shared_ptr<Wache>& w) const {
  const std::lock_guard<std::mutex> sperre(wachenSperre);
  // Watches whose surface has let go of them are dropped here, so the list
  // holds no more than the surfaces that keep the figure and one new watch.
  std::erase_if(wachen, [&](const std::weak_ptr<Wache>& alt) { return alt.expired(); });
  const auto gleich = [&](const std::weak_ptr<Wache>& alt) { return alt.lock() == w; };
  if (std::none_of(wachen.begin(), wachen.end(), gleich)) wachen.push_back(w);
}

}  // namespace zeichenpult
