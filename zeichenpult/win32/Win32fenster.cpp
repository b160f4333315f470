#include "zeichenpult/win32/Win32fenster.h"

#include "zeichenpult/intern/fenster/Fensteroptionen.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/intern/fenster/Zoomregler.h"
#include "zeichenpult/plattform/Tastenname_windows.h"
#include "zeichenpult/win32/Dpibewusstsein.h"
#include "zeichenpult/win32/Taktgeber.h"
#include "zeichenpult/win32/Win32uhr.h"

#include <mmsystem.h>

#include <windowsx.h>

#include <algorithm>
#include <utility>

namespace zeichenpult {

std::unique_ptr<Fenster> NewFenster() { return std::make_unique<win32::Win32fenster>(); }

// The native window takes no options of its own.
std::size_t fensteroptionLaenge(std::string_view) { return 0; }
void SetzeFensteroptionen(std::vector<std::string>) {}

namespace win32 {
namespace {

constexpr wchar_t klassenname[] = L"Zeichenpult";
constexpr UINT auftragDa = WM_APP + 10;  // a job waits in the queue
constexpr int inhaltBreite = 408;        // the client area at start, in physical pixels
constexpr int inhaltHoehe = 549;
constexpr int leistenhoehe = 49;  // the bottom bar, so the image is 408 x 500 at start
constexpr int schrifthoehe = 15;  // the bar's font, in pixels at every display scale
constexpr int elementhoehe = 27;
constexpr int abstand = 4;
constexpr int feldbreite = 72;

// What the message's buttons say, as the gesture's set of held buttons.
unsigned gehalteneKnoepfe(WPARAM w) {
  unsigned knoepfe = KeinKnopf;
  if (w & MK_LBUTTON) knoepfe |= KnopfLinks;
  if (w & MK_RBUTTON) knoepfe |= KnopfRechts;
  if (w & MK_MBUTTON) knoepfe |= KnopfMitte;
  if (w & (MK_XBUTTON1 | MK_XBUTTON2)) knoepfe |= KnopfAndere;
  return knoepfe;
}

Knopf knopfVon(UINT nachricht) {
  switch (nachricht) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: return KnopfLinks;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return KnopfRechts;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return KnopfMitte;
    default: return KnopfAndere;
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

HWND beschriftung(HWND eltern, const wchar_t* text, DWORD ausrichtung) {
  return CreateWindowExW(0, L"BUTTON", text, WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_PUSHBUTTON | ausrichtung, 0, 0, 0,
                         0, eltern, nullptr, GetModuleHandleW(nullptr), nullptr);
}

int textbreite(HWND element, HFONT schrift) {
  wchar_t text[32] = {};
  const int laenge = GetWindowTextW(element, text, 32);
  HDC geraet = GetDC(element);
  const HGDIOBJ vorher = SelectObject(geraet, schrift);
  SIZE ausmass{};
  GetTextExtentPoint32W(geraet, text, laenge, &ausmass);
  SelectObject(geraet, vorher);
  ReleaseDC(element, geraet);
  return ausmass.cx + 16;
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

Win32fenster::Win32fenster() = default;

// The window and its children are destroyed, and the bar's font freed, so
// that nothing of the board stays in the taskbar, in Alt+Tab or among the
// windows that a broadcast waits for. WM_SETREDRAW first marks the window as
// not drawn, without hiding it: hiding would make Wine, with no window
// manager, wait two seconds for one, and the destroy takes it off the screen
// as well.
Win32fenster::~Win32fenster() {
  auftraegeVerwerfen();
  if (tickErhoeht) timeEndPeriod(1);
  if (Fenster) {
    SetWindowLongPtrW(Fenster, GWLP_USERDATA, 0);  // nothing calls back into this object from now on
    SendMessageW(Fenster, WM_SETREDRAW, FALSE, 0);
    DestroyWindow(Fenster);
  }
  if (schrift) DeleteObject(schrift);
}

void Win32fenster::starten(std::shared_ptr<Malflaeche> flaeche, Zoomregler& regler) {
  mal = std::move(flaeche);
  zoom = &regler;
  faden = GetCurrentThreadId();
  dpiBewusstSein();
  // Without high-resolution timers the system's tick paces the frames and
  // the client's waits: 1 ms while the board runs.
  tickErhoeht = !Taktgeber::hochaufloesendMoeglich() && timeBeginPeriod(1) == TIMERR_NOERROR;

  WNDCLASSEXW klasse{};
  klasse.cbSize = sizeof klasse;
  klasse.lpfnWndProc = &Win32fenster::fensterfunktion;
  klasse.hInstance = GetModuleHandleW(nullptr);
  klasse.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  klasse.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  klasse.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  klasse.lpszClassName = klassenname;
  RegisterClassExW(&klasse);
  Fenster =
      CreateWindowExW(0, klassenname, L"Zeichenpult", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                      CW_USEDEFAULT, inhaltBreite, inhaltHoehe, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  leisteAnlegen();
  groesseHalten(inhaltBreite, inhaltHoehe);
  leisteAnordnen();
  geste.emplace(*mal);
  Offen = true;
}

void Win32fenster::leisteAnlegen() {
  schrift = CreateFontW(-schrifthoehe, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Segoe UI");
  bild = std::make_unique<Bildflaeche>(mal, Fenster, inhaltBreite, inhaltHoehe - leistenhoehe,
                                       [this](HWND von, UINT nachricht, WPARAM w, LPARAM l) {
                                         return eingabe(von, nachricht, w, l);
                                       });
  labelTime = beschriftung(Fenster, L"0000", BS_LEFT);
  labelText = beschriftung(Fenster, L"Zeichenpult", BS_CENTER);
  labelZoom = beschriftung(Fenster, L"Zoom:", BS_CENTER);
  feld = std::make_unique<Zoomeingabe>(
      Fenster, [this](const std::string& text) { zoom->aendern(text); },
      [this] {
        const Tastenweg weg = tastenweg(Fokus::Zoomfeld, {"Tab", umschalterJetzt()});
        if (weg.fokus) setzeFokus(*weg.fokus);
        return weg.fokus.has_value();
      },
      [this](WPARAM w, LPARAM l) { losgelassen(w, l); });
  for (HWND element : {labelTime, labelText, labelZoom, feld->fenster()})
    SendMessageW(element, WM_SETFONT, reinterpret_cast<WPARAM>(schrift), FALSE);
}

// The image fills what the bar leaves; in the bar the clock field sits at the
// left edge, "Zoom:" and the field at the right, the text field centred in
// the space between.
void Win32fenster::leisteAnordnen() {
  RECT innen;
  GetClientRect(Fenster, &innen);
  const int breite = innen.right, hoehe = innen.bottom;
  const int leiste = std::max(0, hoehe - leistenhoehe);
  bild->groesse(breite, leiste);
  const int y = leiste + (leistenhoehe - elementhoehe) / 2;
  const int zeitBreite = textbreite(labelTime, schrift);
  const int textBreite = textbreite(labelText, schrift);
  const int zoomBreite = textbreite(labelZoom, schrift);
  const int feldX = breite - abstand - feldbreite;
  const int zoomX = feldX - abstand - zoomBreite;
  const int frei = zoomX - (abstand + zeitBreite);
  MoveWindow(labelTime, abstand, y, zeitBreite, elementhoehe, TRUE);
  MoveWindow(labelText, abstand + zeitBreite + (frei - textBreite) / 2, y, textBreite, elementhoehe, TRUE);
  MoveWindow(labelZoom, zoomX, y, zoomBreite, elementhoehe, TRUE);
  MoveWindow(feld->fenster(), feldX, y, feldbreite, elementhoehe, TRUE);
}

// Sets the window's outer size so that its client area measures breite x
// hoehe physical pixels, whatever frame the display scale gives it.
void Win32fenster::groesseHalten(int breite, int hoehe) {
  RECT aussen, innen;
  GetWindowRect(Fenster, &aussen);
  GetClientRect(Fenster, &innen);
  const int rahmenBreite = (aussen.right - aussen.left) - innen.right;
  const int rahmenHoehe = (aussen.bottom - aussen.top) - innen.bottom;
  SetWindowPos(Fenster, nullptr, 0, 0, breite + rahmenBreite, hoehe + rahmenHoehe,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The messages, and the frame's timer between them (see Bildflaeche). A
// WM_QUIT of the program's own ends the board as a close does.
bool Win32fenster::zeigen() {
  ShowWindow(Fenster, SW_SHOW);
  UpdateWindow(Fenster);
  MSG nachricht;
  while (Offen) {
    const HANDLE takt = bild->taktgeber();
    if (MsgWaitForMultipleObjectsEx(1, &takt, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0) {
      bild->taktAbgelaufen();
      continue;
    }
    while (Offen && PeekMessageW(&nachricht, nullptr, 0, 0, PM_REMOVE)) {
      if (nachricht.message == WM_QUIT) {
        Offen = false;
        break;
      }
      TranslateMessage(&nachricht);
      DispatchMessageW(&nachricht);
    }
  }
  Offen = false;
  return true;
}

std::shared_ptr<Uhr> Win32fenster::uhr() { return std::make_shared<Win32uhr>(); }

bool Win32fenster::zoomfeldSchreiben(const std::string& text) { return feld->schreiben(text); }

// The title as UTF-16, as the wide call takes it; a malformed byte becomes U+FFFD.
void Win32fenster::titelSetzen(const std::string& text) {
  const int laenge = static_cast<int>(text.size());
  std::wstring breit(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), laenge, nullptr, 0)), L'\0');
  if (!breit.empty())
    MultiByteToWideChar(CP_UTF8, 0, text.data(), laenge, breit.data(), static_cast<int>(breit.size()));
  SetWindowTextW(Fenster, breit.c_str());
}

void Win32fenster::erneuern() {
  bild->erneuern();
  InvalidateRect(Fenster, nullptr, FALSE);
}

void Win32fenster::schliessen() {
  if (Fenster) PostMessageW(Fenster, WM_CLOSE, 0, 0);
}

bool Win32fenster::aufFensterfaden() const { return GetCurrentThreadId() == faden; }

void Win32fenster::einreihen(std::function<void()> auftrag) {
  {
    std::lock_guard sperre(auftragSperre);
    if (angenommen) {
      auftraege.push_back(std::move(auftrag));
      PostMessageW(Fenster, auftragDa, 0, 0);
      return;
    }
  }
  // Dropped here, outside the lock: destroying a job may wake its waiter.
}

void Win32fenster::auftraegeAbarbeiten() {
  for (;;) {
    std::function<void()> auftrag;
    {
      std::lock_guard sperre(auftragSperre);
      if (auftraege.empty()) return;
      auftrag = std::move(auftraege.front());
      auftraege.pop_front();
    }
    auftrag();
  }
}

void Win32fenster::auftraegeVerwerfen() {
  std::deque<std::function<void()>> verworfen;
  {
    std::lock_guard sperre(auftragSperre);
    angenommen = false;
    verworfen.swap(auftraege);
  }
}

LRESULT CALLBACK Win32fenster::fensterfunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l) {
  if (nachricht == WM_NCCREATE) {
    auto* selbst = static_cast<Win32fenster*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    selbst->Fenster = fenster;
    SetWindowLongPtrW(fenster, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(selbst));
  }
  auto* selbst = reinterpret_cast<Win32fenster*>(GetWindowLongPtrW(fenster, GWLP_USERDATA));
  if (!selbst) return DefWindowProcW(fenster, nachricht, w, l);
  return selbst->behandeln(nachricht, w, l);
}

LRESULT Win32fenster::behandeln(UINT nachricht, WPARAM w, LPARAM l) {
  if (eingabe(Fenster, nachricht, w, l)) return 0;
  switch (nachricht) {
    case WM_CLOSE:
      // Ends the board's loop at once, and only that: a WM_QUIT would stay
      // in the thread's queue for the next loop (a second board, a message
      // box). The message posted wakes the loop where the close was sent
      // from another thread; it goes with the window (see the destructor).
      Offen = false;
      auftraegeVerwerfen();
      PostMessageW(Fenster, WM_NULL, 0, 0);
      return 0;
    case auftragDa: auftraegeAbarbeiten(); return 0;
    case WM_SIZE:
      if (bild) leisteAnordnen();
      return 0;
    case WM_DPICHANGED: {
      // The client area keeps its physical size: only the frame changes, to
      // the new scale's. The window is centred on the suggested rectangle
      // (which scales the client too), so it stays on the monitor that the
      // system moved it to.
      RECT innen;
      GetClientRect(Fenster, &innen);
      const RECT* vorschlag = reinterpret_cast<const RECT*>(l);
      RECT aussen = innen;
      const auto stil = static_cast<DWORD>(GetWindowLongPtrW(Fenster, GWL_STYLE));
      const auto erweitert = static_cast<DWORD>(GetWindowLongPtrW(Fenster, GWL_EXSTYLE));
      if (rahmenUm(aussen, stil, erweitert, HIWORD(w))) {
        const int breite = aussen.right - aussen.left, hoehe = aussen.bottom - aussen.top;
        const int x = (vorschlag->left + vorschlag->right - breite) / 2;
        const int y = (vorschlag->top + vorschlag->bottom - hoehe) / 2;
        SetWindowPos(Fenster, nullptr, x, y, breite, hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
      } else {
        SetWindowPos(Fenster, nullptr, vorschlag->left, vorschlag->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        groesseHalten(innen.right, innen.bottom);
      }
      return 0;
    }
    case WM_ACTIVATE:
      // The focus stays where it was while the window is in the background;
      // at the first activation nothing is focused.
      if (LOWORD(w) == WA_INACTIVE) {
        const HWND fokus = GetFocus();
        fokusImHintergrund = fokus && IsChild(Fenster, fokus) ? fokus : nullptr;
        mal->FocusLost();  // the releases go elsewhere from now on
        if (geste) geste->verloren();
      } else {
        SetFocus(fokusImHintergrund ? fokusImHintergrund : Fenster);
      }
      return 0;
    case WM_COMMAND:
      if (feld && reinterpret_cast<HWND>(l) == feld->fenster() && HIWORD(w) == EN_KILLFOCUS) feld->fokusVerloren();
      return 0;
    default: return DefWindowProcW(Fenster, nachricht, w, l);
  }
}

bool Win32fenster::eingabe(HWND von, UINT nachricht, WPARAM w, LPARAM l) {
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
      if (GetCapture() != von) geste->verlassen();
      return true;
    case WM_CANCELMODE:
      // A dialog or another program cancels the drag: the capture goes, and
      // the window's own handling (DefWindowProc) follows.
      if (geste) geste->verloren();
      if (GetCapture() == bild->fenster()) ReleaseCapture();
      return false;
    case WM_CAPTURECHANGED:
      // Taken by another window, or given up at WM_CANCELMODE: the release
      // will not come here. The window's own release has ended the gesture
      // before it lets the capture go.
      if (reinterpret_cast<HWND>(l) != Fenster && reinterpret_cast<HWND>(l) != bild->fenster()) geste->verloren();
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

void Win32fenster::zeiger(HWND von, UINT nachricht, WPARAM w, LPARAM l) {
  // The image lies at the client area's origin: positions from either window
  // are the image's own.
  (void)von;
  const POINT p{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
  const Zeigerlage lage = zeigerlage(p.x, p.y, 1.0, bild->breite(), bild->hoehe());
  const unsigned gehalten = gehalteneKnoepfe(w);
  switch (nachricht) {
    case WM_MOUSEMOVE:
      // Windows also sends a move that moved nothing (a window appearing
      // under the pointer, a capture taken): no drag step.
      if (letzteLage && letzteLage->x == p.x && letzteLage->y == p.y) return;
      if (von == bild->fenster() && !verfolgt) {  // told once the pointer leaves the image
        TRACKMOUSEEVENT verfolgen{sizeof verfolgen, TME_LEAVE, von, 0};
        verfolgt = TrackMouseEvent(&verfolgen);
      }
      geste->bewegen(gehalten, lage);
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
      // Held from the press on, so a drag goes on outside the window.
      SetCapture(von);
      geste->druecken(knopfVon(nachricht), gehalten, lage, false);
      fokusNach(p);
      break;
    default:
      geste->loslassen(knopfVon(nachricht), gehalten, lage);
      if (gehalten == KeinKnopf) ReleaseCapture();
      fokusNach(p);
      break;
  }
  letzteLage = p;
}

// A release after a press elsewhere comes here, not to the field under it.
void Win32fenster::fokusNach(POINT imFenster) {
  const HWND unter = ChildWindowFromPointEx(Fenster, imFenster, CWP_SKIPINVISIBLE);
  setzeFokus(fokusNachZeiger(unter == bild->fenster()   ? Fokus::Bild
                             : unter == feld->fenster() ? Fokus::Zoomfeld
                                                        : Fokus::Nichts));
}

// The wheel steps the zoom over the image only; the message comes to the
// window with the focus, wherever the pointer is.
void Win32fenster::rad(UINT nachricht, WPARAM w) {
  const DWORD ort = GetMessagePos();
  const POINT p{GET_X_LPARAM(ort), GET_Y_LPARAM(ort)};
  if (!radZoomt(WindowFromPoint(p) == bild->fenster() ? Fokus::Bild : Fokus::Nichts)) return;
  const auto drehung = static_cast<float>(GET_WHEEL_DELTA_WPARAM(w));
  if (nachricht == WM_MOUSEWHEEL)
    mal->Scrolled({0, drehung});  // positive: turned away from the user
  else
    mal->Scrolled({drehung, 0});
}

bool Win32fenster::taste(HWND von, UINT nachricht, WPARAM w, LPARAM l) {
  if (vonAltGr(nachricht, w, l)) return nachricht == WM_KEYDOWN;
  const auto vk = static_cast<std::uint32_t>(w);
  const auto scancode = static_cast<std::uint32_t>((l >> 16) & 0xff);
  const bool erweitert = (l >> 24) & 1;
  const bool wiederholt = (l >> 30) & 1;  // the key was down already: an automatic repeat
  const Tastendruck druck{plattform::tastennameWindows(vk, scancode, erweitert), umschalterJetzt(), wiederholt};
  const Tastenweg weg = tastenweg(von == bild->fenster() ? Fokus::Bild : Fokus::Nichts, druck);
  if (weg.zurFlaeche) mal->KeyDown({*druck.name});
  if (weg.fokus) {
    setzeFokus(*weg.fokus);
    return true;
  }
  // Alt and F10 alone would put the window into menu mode.
  return nachricht == WM_KEYDOWN || vk == VK_MENU || vk == VK_F10;
}

void Win32fenster::setzeFokus(Fokus fokus) {
  switch (fokus) {
    case Fokus::Bild: SetFocus(bild->fenster()); break;
    case Fokus::Zoomfeld: SetFocus(feld->fenster()); break;
    case Fokus::Nichts: SetFocus(Fenster); break;
  }
}

// A key's release anywhere in the window, whichever of its windows has the
// focus by then: Tab moves it off the image while the key is down. The
// surface passes on only those of keys it counts as held. Windows sends a
// held key's repeats as presses alone. Taken in the window procedures, so a
// modal loop on this thread (a message box, the system's menu) that
// dispatches the release loses none.
void Win32fenster::losgelassen(WPARAM w, LPARAM l) {
  if (vonAltGr(WM_KEYUP, w, l)) return;
  const auto vk = static_cast<std::uint32_t>(w);
  const auto scancode = static_cast<std::uint32_t>((l >> 16) & 0xff);
  const bool erweitert = (l >> 24) & 1;
  if (const auto name = plattform::tastennameWindows(vk, scancode, erweitert)) mal->KeyUp({*name});
}

}  // namespace win32
}  // namespace zeichenpult
