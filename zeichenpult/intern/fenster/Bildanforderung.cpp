#include "zeichenpult/intern/fenster/Bildanforderung.h"

namespace zeichenpult {

Bildanforderung::Bildanforderung(std::function<void()> wecken) : wecken(std::move(wecken)) {}

void Bildanforderung::Refresh() {
  if (angefordert.exchange(true)) return;  // a wake-up is on its way, or a regeneration is due
  std::lock_guard sperre(weckenSperre);
  if (wecken) wecken();
}

void Bildanforderung::quittieren() { angefordert = false; }

void Bildanforderung::loesen() {
  std::lock_guard sperre(weckenSperre);
  wecken = nullptr;
}

}  // namespace zeichenpult
