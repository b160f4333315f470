#include "zeichenpult/plattform/Tastaturquelle.h"

#include "zeichenpult/plattform/Tastenname_windows.h"

#include <QKeyEvent>

namespace zeichenpult {
namespace {

// Qt's keys on Windows, named from the key message as the native layer names
// them. Qt keeps the message's extended flag in bit 8 of the scan code and in
// its native modifiers (0x01000000). Whether a press repeats, Qt tells.
class Windowstastatur final : public Tastaturquelle {
public:
  bool kennt(const QKeyEvent& ev) override { return ev.nativeVirtualKey() != 0; }
  std::optional<std::string> name(const QKeyEvent& ev) override {
    return plattform::tastennameWindows(ev.nativeVirtualKey(), ev.nativeScanCode() & 0xff,
                                        (ev.nativeScanCode() & 0x100) || (ev.nativeModifiers() & 0x01000000));
  }
  std::optional<bool> wiederholt(const QKeyEvent&) override { return std::nullopt; }
};

}  // namespace

std::shared_ptr<Tastaturquelle> windowsTastatur() { return std::make_shared<Windowstastatur>(); }

}  // namespace zeichenpult
