#include "zeichenpult/win32/Win32eingabe.h"

#include "zeichenpult/intern/eingabe/Knopftabelle.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/plattform/Tastenname_windows.h"
#include "zeichenpult/win32/Bildflaeche.h"
#include "zeichenpult/win32/Zoomeingabe.h"

#include <windowsx.h>

namespace zeichenpult::win32 {
namespace {

// The buttons' MK_ bits as the board's (Knopftabelle).
constexpr Knopfcode windowsKnoepfe[] = {{MK_LBUTTON, KnopfLinks}, {MK_RBUTTON, KnopfRechts}, {MK_MBUTTON, KnopfMitte}};
constexpr Knopftabelle knopftabelle{windowsKnoepfe};
constexpr WPARAM knopfbits = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2;  // not MK_SHIFT

// The buttons held after the message, as its wParam says.
unsigned gehalten(WPARAM w) { return knopftabelle.gehalten(static_cast<std::uint32_t>(w & knopfbits)); }

// The button that a press or release message is about, as its MK_ bit.
std::uint32_t knopfbit(UINT nachricht, WPARAM w) {
  switch (nachricht) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: return MK_LBUTTON;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return MK_RBUTTON;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return MK_MBUTTON;
    default: return GET_XBUTTON_WPARAM(w) == XBUTTON1 ? MK_XBUTTON1 : MK_XBUTTON2;
  }
}

// The modifier kinds down as the message is handled, the key's own included.
unsigned umschalterJetzt() {
  const auto unten = [](int taste) { return (GetKeyState(taste) & 0x8000) != 0; };
  unsigned umschalter = KeinUmschalter;
  if (unten(VK_SHIFT)) umschalter |= Umschalt;
  if (unten(VK_CONTROL)) umschalter |= Steuerung;
  if (unten(VK_MENU)) umschalter |= Alttaste;
  if (unten(VK_LWIN) || unten(VK_RWIN)) umschalter |= Systemtaste;
  return umschalter;
}

// The key message after the one being handled, as the queue holds it.
std::optional<MSG> naechsteTaste() {
  MSG naechste;
  if (!PeekMessageW(&naechste, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE)) return std::nullopt;
  return naechste;
}

// The left Control that comes with AltGr names no key (see strgVonAltGr).
bool vonAltGr(UINT nachricht, WPARAM w, LPARAM l) {
  if (w != VK_CONTROL) return false;
  MSG selbst{};
  selbst.message = nachricht;
  selbst.wParam = w;
  selbst.lParam = l;
  selbst.time = static_cast<DWORD>(GetMessageTime());
  const std::optional<MSG> naechste = naechsteTaste();
  return plattform::strgVonAltGr(selbst, naechste ? &*naechste : nullptr);
}

}  // namespace

Win32eingabe::Win32eingabe(Malflaeche& mal, HWND fenster, const Bildflaeche& bild, const Zoomeingabe& feld)
    : mal(mal), Fenster(fenster), bild(bild), feld(feld), geste(mal) {}

bool Win32eingabe::nachricht(HWND von, UINT nachricht, WPARAM w, LPARAM l) {
  switch (nachricht) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
    case WM_MOUSEMOVE: zeiger(von, nachricht, w, l); return true;
    case WM_MOUSELEAVE:
      verfolgt = false;
      // Under a capture the moves go on coming, also from outside.
      if (GetCapture() != von) geste.verlassen();
      return true;
    case WM_CANCELMODE:
      // A dialog or another program cancels the drag: the capture goes, and
      // the window's own handling (DefWindowProc) follows.
      geste.verloren();
      if (GetCapture() == bild.fenster()) ReleaseCapture();
      return false;
    case WM_CAPTURECHANGED:
      // Taken by another window, or given up at WM_CANCELMODE: the release
      // will not come here. The window's own release has ended the gesture
      // before it lets the capture go.
      if (reinterpret_cast<HWND>(l) != Fenster && reinterpret_cast<HWND>(l) != bild.fenster()) geste.verloren();
      return true;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: rad(nachricht, w); return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return taste(von, nachricht, w, l);
    case WM_KEYUP: losgelassen(w, l); return false;
    case WM_SYSKEYUP:
      losgelassen(w, l);
      return w == VK_MENU || w == VK_F10;  // else Alt or F10 would open the window menu
    case WM_SYSCHAR: return true;          // Alt+letter: no menu, no beep
    default: return false;
  }
}

// The focus stays where it was while the window is in the background; the
// releases go elsewhere from then on.
void Win32eingabe::aktiviert(bool vorn) {
  if (vorn) {
    setzeFokus(rueckkehr.aktiviert());
    return;
  }
  rueckkehr.deaktiviert(fokusVon(GetFocus()));
  mal.FocusLost();
  geste.verloren();
}

void Win32eingabe::zeiger(HWND von, UINT nachricht, WPARAM w, LPARAM l) {
  // The image lies at the client area's origin: positions from either window
  // are the image's own.
  const POINT p{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
  const Zeigerlage lage = zeigerlage(p.x, p.y, 1.0, bild.breite(), bild.hoehe());
  const unsigned knoepfe = gehalten(w);
  switch (nachricht) {
    case WM_MOUSEMOVE:
      // Windows also sends a move that moved nothing (a window appearing
      // under the pointer, a capture taken): no drag step.
      if (letzteLage && letzteLage->x == p.x && letzteLage->y == p.y) return;
      if (von == bild.fenster() && !verfolgt) {  // told once the pointer leaves the image
        TRACKMOUSEEVENT verfolgen{sizeof verfolgen, TME_LEAVE, von, 0};
        verfolgt = TrackMouseEvent(&verfolgen);
      }
      geste.bewegen(knoepfe, lage);
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
      // Held from the press on, so a drag goes on outside the window.
      SetCapture(von);
      geste.druecken(knopftabelle.knopf(knopfbit(nachricht, w)), knoepfe, lage, false);
      fokusNach(p);
      break;
    default:
      geste.loslassen(knopftabelle.knopf(knopfbit(nachricht, w)), knoepfe, lage);
      if (knoepfe == KeinKnopf) ReleaseCapture();
      fokusNach(p);
      break;
  }
  letzteLage = p;
}

// A release after a press elsewhere comes here, not to the field under it.
void Win32eingabe::fokusNach(POINT imFenster) {
  const Fokus ziel = fokusNachZeiger(fokusVon(ChildWindowFromPointEx(Fenster, imFenster, CWP_SKIPINVISIBLE)));
  rueckkehr.gedrueckt(ziel);
  setzeFokus(ziel);
}

Fokus Win32eingabe::fokusVon(HWND element) const {
  return element == bild.fenster() ? Fokus::Bild : element == feld.fenster() ? Fokus::Zoomfeld : Fokus::Nichts;
}

void Win32eingabe::setzeFokus(Fokus fokus) {
  switch (fokus) {
    case Fokus::Bild: SetFocus(bild.fenster()); break;
    case Fokus::Zoomfeld: SetFocus(feld.fenster()); break;
    case Fokus::Nichts: SetFocus(Fenster); break;
  }
}

// The wheel steps the zoom over the image only; the message comes to the
// window with the focus, wherever the pointer is.
void Win32eingabe::rad(UINT nachricht, WPARAM w) {
  const DWORD ort = GetMessagePos();
  const POINT p{GET_X_LPARAM(ort), GET_Y_LPARAM(ort)};
  if (!radZoomt(WindowFromPoint(p) == bild.fenster() ? Fokus::Bild : Fokus::Nichts)) return;
  const auto drehung = static_cast<float>(GET_WHEEL_DELTA_WPARAM(w));
  if (nachricht == WM_MOUSEWHEEL)
    mal.Scrolled({0, drehung});  // positive: turned away from the user
  else
    mal.Scrolled({drehung, 0});
}

bool Win32eingabe::taste(HWND von, UINT nachricht, WPARAM w, LPARAM l) {
  if (vonAltGr(nachricht, w, l)) return nachricht == WM_KEYDOWN;
  const auto vk = static_cast<std::uint32_t>(w);
  const auto scancode = static_cast<std::uint32_t>((l >> 16) & 0xff);
  const bool erweitert = (l >> 24) & 1;
  const bool wiederholt = (l >> 30) & 1;  // the key was down already: an automatic repeat
  const Tastendruck druck{plattform::tastennameWindows(vk, scancode, erweitert), umschalterJetzt(), wiederholt};
  const Tastenweg weg = tastenweg(von == bild.fenster() ? Fokus::Bild : Fokus::Nichts, druck);
  if (weg.zurFlaeche) mal.KeyDown({*druck.name});
  if (weg.fokus) {
    setzeFokus(*weg.fokus);
    return true;
  }
  // Alt and F10 alone would put the window into menu mode.
  return nachricht == WM_KEYDOWN || vk == VK_MENU || vk == VK_F10;
}

bool Win32eingabe::feldTab() {
  const Tastenweg weg = tastenweg(Fokus::Zoomfeld, {"Tab", umschalterJetzt()});
  if (weg.fokus) setzeFokus(*weg.fokus);
  return weg.fokus.has_value();
}

// A key's release anywhere in the window, whichever of its windows has the
// focus by then: Tab moves it off the image while the key is down. The
// surface passes on only those of keys it counts as held. Windows sends a
// held key's repeats as presses alone. Taken in the window procedures, so a
// modal loop on this thread (a message box, the system's menu) that
// dispatches the release loses none.
void Win32eingabe::losgelassen(WPARAM w, LPARAM l) {
  if (vonAltGr(WM_KEYUP, w, l)) return;
  const auto vk = static_cast<std::uint32_t>(w);
  const auto scancode = static_cast<std::uint32_t>((l >> 16) & 0xff);
  const bool erweitert = (l >> 24) & 1;
  if (const auto name = plattform::tastennameWindows(vk, scancode, erweitert)) mal.KeyUp({*name});
}

}  // namespace zeichenpult::win32
