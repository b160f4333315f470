#include "zeichenpult/win32/Win32fenster.h"

#include "zeichenpult/intern/fenster/Fensteroptionen.h"
#include "zeichenpult/intern/flaeche/Malflaeche.h"
#include "zeichenpult/intern/fenster/Zoomregler.h"
#include "zeichenpult/win32/Dpibewusstsein.h"
#include "zeichenpult/win32/Taktgeber.h"
#include "zeichenpult/win32/Win32uhr.h"

#include <mmsystem.h>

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

}  // namespace

Win32fenster::Win32fenster() = default;

// The window and its children are destroyed, and then the bar's font freed, so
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
  bild = std::make_unique<Bildflaeche>(mal, Fenster, inhaltBreite, inhaltHoehe - Bodenzeile::Hoehe,
                                       [this](HWND von, UINT nachricht, WPARAM w, LPARAM l) {
                                         return eingabe && eingabe->nachricht(von, nachricht, w, l);
                                       });
  leiste = std::make_unique<Bodenzeile>(Fenster);
  feld = std::make_unique<Zoomeingabe>(
      Fenster, [this](const std::string& text) { zoom->aendern(text); }, [this] { return eingabe->feldTab(); },
      [this](WPARAM w, LPARAM l) { eingabe->losgelassen(w, l); });
  leiste->schriftFuer(feld->fenster());
  eingabe = std::make_unique<Win32eingabe>(*mal, Fenster, *bild, *feld);
  groesseHalten(inhaltBreite, inhaltHoehe);
  anordnen();
  Offen = true;
}

void Win32fenster::anordnen() {
  RECT innen;
  GetClientRect(Fenster, &innen);
  bild->groesse(innen.right, leiste->anordnen(innen.right, innen.bottom, feld->fenster()));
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
  if (eingabe && eingabe->nachricht(Fenster, nachricht, w, l)) return 0;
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
      if (eingabe) anordnen();
      return 0;
    case WM_DPICHANGED: dpiGeaendert(w, l); return 0;
    case WM_ACTIVATE:
      if (eingabe) eingabe->aktiviert(LOWORD(w) != WA_INACTIVE);
      return 0;
    case WM_COMMAND:
      if (feld && reinterpret_cast<HWND>(l) == feld->fenster() && HIWORD(w) == EN_KILLFOCUS) feld->fokusVerloren();
      return 0;
    default: return DefWindowProcW(Fenster, nachricht, w, l);
  }
}

void Win32fenster::dpiGeaendert(WPARAM w, LPARAM l) {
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
    SetWindowPos(Fenster, nullptr, vorschlag->left, vorschlag->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    groesseHalten(innen.right, innen.bottom);
  }
}

}  // namespace win32
}  // namespace zeichenpult
