#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace zeichenpult::win32 {

// The board's zoom entry: an EDIT control, empty with the placeholder "1.0"
// at start. What the user types is handed to the change handler when it is
// committed (Return, or the field losing the focus after an edit), not at
// every keystroke. Tab goes to `tab` first, and into the text only when it
// declines. The zoom rules' own writes (`schreiben`) notify nothing. Key
// releases in the field go to `losgelassen` too. The window's thread only.
class Zoomeingabe {
public:
  using Aenderung = std::function<void(const std::string&)>;
  using Loslassen = std::function<void(WPARAM w, LPARAM l)>;  // of WM_KEYUP or WM_SYSKEYUP

  Zoomeingabe(HWND eltern, Aenderung aendern, std::function<bool()> tab, Loslassen losgelassen);
  ~Zoomeingabe();  // the control goes with its parent (see Win32fenster); the handler goes here
  Zoomeingabe(const Zoomeingabe&) = delete;
  Zoomeingabe& operator=(const Zoomeingabe&) = delete;

  HWND fenster() const { return Fenster; }
  bool schreiben(const std::string& text);  // sets the text; true when that changed it
  std::string text() const;
  void fokusVerloren();  // the parent's EN_KILLFOCUS: commit an edit

private:
  static LRESULT CALLBACK unterfunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR daten);
  void uebernehmen();  // the user committed the text

  Aenderung aendern;
  std::function<bool()> tab;  // true: the window moved the focus
  Loslassen losgelassen;
  HWND Fenster = nullptr;
};

}  // namespace zeichenpult::win32
