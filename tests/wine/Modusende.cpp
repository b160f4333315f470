// Sends WM_CANCELMODE to the board's window, as the system does when a
// dialog comes up during a drag: the window's capture is to go, and the
// release of the button will not reach it.
#include <windows.h>

int main() {
  const HWND fenster = FindWindowW(L"Zeichenpult", nullptr);
  if (!fenster) return 1;
  SendMessageW(fenster, WM_CANCELMODE, 0, 0);
  return 0;
}
