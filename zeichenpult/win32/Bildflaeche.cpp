/*
 * Turns refresh requests from the drawing surface into frames in a 32-bit pixel buffer and copies
 * that buffer to a child window. A request arrives as a posted message; anfordern then draws at
 * once or arms two timers, and the first to fire leads through taktAbgelaufen to erneuern, which
 * updates the buffer and invalidates the changed rectangle for malen to copy. All of this after
 * the post runs on the window's thread, so pixel, stand and taktLaeuft need no lock. Input
 * messages are offered to the callback before the window handles them itself.
 */
#include "zeichenpult/win32/Bildflaeche.h"

#include "zeichenpult/intern/flaeche/Malflaeche.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace zeichenpult::win32 {
namespace {

constexpr wchar_t klassenname[] = L"ZeichenpultBild";
constexpr UINT bildAnfordern = WM_APP + 20;  // a refresh request from the surface
constexpr UINT_PTR taktkennung = 1;
constexpr std::uint32_t schwarz = 0x000000;
constexpr std::uint32_t weiss = 0xffffff;

// The static initialiser runs at the first call only, so later instances reuse the registered
// class and their argument is ignored.
void klasseAnmelden(WNDPROC funktion) {
  static const bool angemeldet = [funktion] {
    WNDCLASSEXW klasse{};
    klasse.cbSize = sizeof klasse;
    klasse.lpfnWndProc = funktion;
    klasse.hInstance = GetModuleHandleW(nullptr);
    klasse.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    klasse.lpszClassName = klassenname;
    return RegisterClassExW(&klasse) != 0;
  }();
  (void)angemeldet;
}

bool eingabenachricht(UINT nachricht) {
  return (nachricht >= WM_MOUSEFIRST && nachricht <= WM_MOUSELAST) || nachricht == WM_MOUSELEAVE ||
         nachricht == WM_CAPTURECHANGED || nachricht == WM_KEYDOWN || nachricht == WM_SYSKEYDOWN ||
         nachricht == WM_KEYUP || nachricht == WM_SYSKEYUP || nachricht == WM_SYSCHAR || nachricht == WM_CHAR;
}

}  // namespace

Bildflaeche::Bildflaeche(std::shared_ptr<Malflaeche> mal, HWND eltern, int breite, int hoehe, Eingabe eingabe)
    : mal(std::move(mal)),
      eingabe(std::move(eingabe)),
      Breite(breite),
      Hoehe(hoehe),
      pixel(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe)) {
  klasseAnmelden(&Bildflaeche::fensterfunktion);
  Fenster = CreateWindowExW(0, klassenname, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, breite, hoehe, eltern,
                            nullptr, GetModuleHandleW(nullptr), this);
  // Captures the window handle and not this, so a request from another thread touches no member
  // and only posts.
  anforderung = std::make_shared<Bildanforderung>([ziel = Fenster] { PostMessageW(ziel, bildAnfordern, 0, 0); });
  this->mal->SetzeRaster(anforderung);
}

Bildflaeche::~Bildflaeche() {
  // Requests are cut off first; clearing the pointer then sends messages that still reach the
  // window to DefWindowProcW instead of a dead object.
  anforderung->loesen();
  if (Fenster) SetWindowLongPtrW(Fenster, GWLP_USERDATA, 0);
}

void Bildflaeche::groesse(int breite, int hoehe) {
  breite = std::max(breite, 0);
  hoehe = std::max(hoehe, 0);
  if (breite == Breite && hoehe == Hoehe) return;
  Breite = breite;
  Hoehe = hoehe;
  pixel.assign(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe), 0);
  // Buffer, size and stand change together before MoveWindow, because a paint that follows it
  // reads all of them.
  stand = {};
  MoveWindow(Fenster, 0, 0, breite, hoehe, TRUE);
}

void Bildflaeche::erneuern() {
  // Acknowledged before the surface is read, so a change that comes in during the drawing can ask
  // for another frame.
  anforderung->quittieren();
  const Bereich neu = stand.folgen(*mal, Breite, Hoehe);
  if (neu.leer()) return;
  // Points at the first changed pixel: at width 408, x0 = 5 and y0 = 10 give element 4085, with
  // 1632 bytes from row to row.
  stand.zeichne(pixel.data() + static_cast<std::size_t>(neu.y0) * static_cast<std::size_t>(Breite) + neu.x0,
                static_cast<std::ptrdiff_t>(Breite) * 4, neu, schwarz, weiss);
  ++Erneuerungen;
  bildtakt.begonnen(std::chrono::steady_clock::now());
  const RECT teil{neu.x0, neu.y0, neu.x1, neu.y1};
  InvalidateRect(Fenster, &teil, FALSE);
}

// A request whose frame may begin is drawn at once.
void Bildflaeche::anfordern() {
  if (taktLaeuft) return;
  const auto warten = bildtakt.bisZumNaechstenBild(std::chrono::steady_clock::now());
  if (warten.count() > 0) {
    takt.stellen(warten);
    // Rounded up so the window timer is not set short: 3.2 ms becomes 4. If SetTimer fails,
    // taktLaeuft stays false and the frame is drawn at once below.
    taktLaeuft =
        SetTimer(Fenster, taktkennung, static_cast<UINT>(std::chrono::ceil<std::chrono::milliseconds>(warten).count()),
                 nullptr) != 0;
  }
  if (!taktLaeuft) erneuern();
}

// The frame's time has come, by whichever of the two timers came first.
void Bildflaeche::taktAbgelaufen() {
  // The slower timer may still report after the other has drawn the frame; the cleared flag makes
  // that second call do nothing.
  if (!taktLaeuft) return;
  KillTimer(Fenster, taktkennung);
  takt.abstellen();
  taktLaeuft = false;
  erneuern();
}

LRESULT CALLBACK Bildflaeche::fensterfunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l) {
  if (nachricht == WM_NCCREATE) {
    auto* flaeche = static_cast<Bildflaeche*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    // Set here already, since messages arrive before CreateWindowExW returns and behandeln passes
    // Fenster on.
    flaeche->Fenster = fenster;
    SetWindowLongPtrW(fenster, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(flaeche));
  }
  auto* flaeche = reinterpret_cast<Bildflaeche*>(GetWindowLongPtrW(fenster, GWLP_USERDATA));
  if (!flaeche) return DefWindowProcW(fenster, nachricht, w, l);
  if (eingabenachricht(nachricht) && flaeche->eingabe && flaeche->eingabe(fenster, nachricht, w, l)) return 0;
  return flaeche->behandeln(nachricht, w, l);
}

LRESULT Bildflaeche::behandeln(UINT nachricht, WPARAM w, LPARAM l) {
  switch (nachricht) {
    case WM_ERASEBKGND: return 1;  // the image covers every pixel
    case WM_PAINT: malen(); return 0;
    case bildAnfordern: anfordern(); return 0;
    case WM_TIMER:
      if (w == taktkennung) taktAbgelaufen();
      return 0;
    default: return DefWindowProcW(Fenster, nachricht, w, l);
  }
}

// What changed since the last frame first, then the rows of the part to
// paint, as a DIB of those rows alone: no source offset in a top-down DIB.
void Bildflaeche::malen() {
  // Runs before BeginPaint so that the rectangle it invalidates is part of this same paint.
  erneuern();
  PAINTSTRUCT farbe;
  HDC geraet = BeginPaint(Fenster, &farbe);
  const int x0 = std::max<int>(farbe.rcPaint.left, 0), x1 = std::min<int>(farbe.rcPaint.right, Breite);
  const int y0 = std::max<int>(farbe.rcPaint.top, 0), y1 = std::min<int>(farbe.rcPaint.bottom, Hoehe);
  if (x0 < x1 && y0 < y1) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = Breite;
    // For rows 100 to 149 the DIB is 50 rows high and its data starts at row 100 of pixel; the
    // source column stays x0 because the rows are whole.
    info.bmiHeader.biHeight = -(y1 - y0);  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(geraet, x0, y0, static_cast<DWORD>(x1 - x0), static_cast<DWORD>(y1 - y0), x0, 0, 0,
                      static_cast<UINT>(y1 - y0),
                      pixel.data() + static_cast<std::size_t>(y0) * static_cast<std::size_t>(Breite), &info,
                      DIB_RGB_COLORS);
  }
  EndPaint(Fenster, &farbe);
}

}  // namespace zeichenpult::win32
