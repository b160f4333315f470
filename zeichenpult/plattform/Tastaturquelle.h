#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QKeyEvent;
struct xkb_keymap;

namespace zeichenpult {

// A platform's keymap and key state, behind the key reader (Tastenleser):
// one per application, shared by every reader. The window's thread only.
class Tastaturquelle {
public:
  virtual ~Tastaturquelle() = default;

  virtual bool kennt(const QKeyEvent& ev) = 0;                       // the key can be named from the keymap
  virtual std::optional<std::string> name(const QKeyEvent& ev) = 0;  // only for a key it knows
  virtual std::optional<bool> wiederholt(const QKeyEvent& ev) = 0;   // an automatic repeat; none: cannot tell
};

std::shared_ptr<Tastaturquelle> x11Tastatur();      // none where Qt runs on no X server
std::shared_ptr<Tastaturquelle> waylandTastatur();  // none where Qt runs on no Wayland compositor
std::shared_ptr<Tastaturquelle> windowsTastatur();  // Qt on Windows

// A key by its key name and its base-level keysym in the given layout.
std::optional<std::string> benennen(xkb_keymap* karte, std::uint32_t keycode, std::uint32_t layout);

}  // namespace zeichenpult
