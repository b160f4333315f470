#include "zeichenpult/win32/Zoomeingabe.h"

#include "zeichenpult/intern/fenster/Feldbestaetigung.h"
#include "zeichenpult/system/Utf16_windows.h"

#include <commctrl.h>

namespace zeichenpult::win32 {
namespace {

// Together with the procedure's address this identifies the subclass, so setting and removing must
// use the same pair.
constexpr UINT_PTR unterkennung = 1;

}  // namespace

Zoomeingabe::Zoomeingabe(HWND eltern, Aenderung aendern, std::function<bool()> tab, Loslassen losgelassen)
    : aendern(std::move(aendern)), tab(std::move(tab)), losgelassen(std::move(losgelassen)) {
  Fenster = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0,
                            0, 0, eltern, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(Fenster, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(L"1.0"));
  SetWindowSubclass(Fenster, &Zoomeingabe::unterfunktion, unterkennung, reinterpret_cast<DWORD_PTR>(this));
}

Zoomeingabe::~Zoomeingabe() { RemoveWindowSubclass(Fenster, &Zoomeingabe::unterfunktion, unterkennung); }

std::string Zoomeingabe::text() const {
  std::wstring inhalt(static_cast<std::size_t>(GetWindowTextLengthW(Fenster)) + 1, L'\0');
  inhalt.resize(static_cast<std::size_t>(GetWindowTextW(Fenster, inhalt.data(), static_cast<int>(inhalt.size()))));
  return plattform::utf8(inhalt);
}

bool Zoomeingabe::schreiben(const std::string& neu) {
  if (neu == text()) return false;
  const std::wstring breit = plattform::utf16(neu);
  SetWindowTextW(Fenster, breit.c_str());
  SendMessageW(Fenster, EM_SETSEL, breit.size(), static_cast<LPARAM>(breit.size()));
  return true;
}

void Zoomeingabe::fokusVerloren() {
  if (uebernimmt(Feldereignis::FokusVerloren, SendMessageW(Fenster, EM_GETMODIFY, 0, 0) != 0)) uebernehmen();
}

void Zoomeingabe::uebernehmen() {
  // Cleared first, so that losing the focus after Return does not commit the same edit again.
  SendMessageW(Fenster, EM_SETMODIFY, FALSE, 0);
  aendern(text());
}

LRESULT CALLBACK Zoomeingabe::unterfunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l, UINT_PTR,
                                            DWORD_PTR daten) {
  auto* feld = reinterpret_cast<Zoomeingabe*>(daten);
  switch (nachricht) {
    case WM_KEYDOWN:
      if (w == VK_RETURN) {
        if (uebernimmt(Feldereignis::Eingabetaste, SendMessageW(fenster, EM_GETMODIFY, 0, 0) != 0)) feld->uebernehmen();
        return 0;
      }
      if (w == VK_TAB && feld->tab()) return 0;
      break;
    case WM_CHAR:
      if (w == '\r' || w == '\t') return 0;  // handled above; the control would beep
      break;
    case WM_KEYUP: feld->losgelassen(w, l); break;
    case WM_SYSKEYUP:
      feld->losgelassen(w, l);
      if (w == VK_MENU || w == VK_F10) return 0;  // else the window would go into menu mode
      break;
    case WM_SYSKEYDOWN:
      if (w == VK_MENU || w == VK_F10) return 0;
      break;
    case WM_SYSCHAR: return 0;  // Alt+letter: no menu, no beep
    case WM_NCDESTROY: RemoveWindowSubclass(fenster, &Zoomeingabe::unterfunktion, unterkennung); break;
    default: break;
  }
  return DefSubclassProc(fenster, nachricht, w, l);
}

}  // namespace zeichenpult::win32
