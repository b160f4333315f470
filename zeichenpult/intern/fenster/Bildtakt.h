#pragma once

#include <chrono>

namespace zeichenpult {

// When a window layer's next frame may begin, the same in every layer: 60
// frames a second on average at most, each frame begun at once when the
// frames before it leave room for it. Room is kept for one frame ahead of the
// 1/60 s grid that the frames so far set, so that a client that changes its
// picture once a tick (NaechstesBild, 60 a second) gets every change drawn at
// the next turn of the window's event loop however its ticks lie against the
// window's frames and however late a tick or a frame comes by a little; a
// client that changes its picture all the time gets a frame every 1/60 s.
// Times on the steady clock, to the nanosecond. The window's thread.
class Bildtakt {
public:
  using Zeitpunkt = std::chrono::steady_clock::time_point;

  static constexpr std::chrono::nanoseconds abstand{1'000'000'000 / 60 + 1};  // 1/60 s, rounded up

  // For a refresh request at `jetzt`: how long its frame waits; zero: begin
  // it now.
  std::chrono::nanoseconds bisZumNaechstenBild(Zeitpunkt jetzt) const;
  // A frame that drew something began at `jetzt`.
  void begonnen(Zeitpunkt jetzt);

private:
  Zeitpunkt soll{};  // where the next frame lies on the grid; one abstand earlier is allowed
};

}  // namespace zeichenpult
