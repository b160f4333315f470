#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace zeichenpult {

/// The change stamp of one figure: it counts every change to what the figure
/// draws and tells the watches of the surfaces that keep the figure drawn in a
/// layer. The figure owns it and calls Geaendert after each change is stored;
/// a surface reads it. Any thread may call every operation at any time.
class Stempel {
public:
  /// What a surface's layer watches: set after any change of a figure it
  /// watches. Only the watch's owner clears it, by replacing it with a new one.
  struct Wache {
    std::atomic<bool> Geaendert{false};  ///< a watched figure changed since the watch was made
  };

  Stempel() = default;
  Stempel(const Stempel&) noexcept {}                            ///< a copy is a new figure: no changes, no watches
  Stempel& operator=(const Stempel&) noexcept { return *this; }  ///< the figure assigned to keeps its own

  /// The changes so far. Read before drawing: a drawing made after reading n
  /// shows at least the state of the n-th change.
  std::uint64_t Stand() const noexcept { return aenderungen.load(std::memory_order_acquire); }
  void Geaendert() noexcept;                               ///< after a change is stored: counts it, tells the watches
  void Beobachten(const std::shared_ptr<Wache>& w) const;  ///< w hears of every later change while it lives

private:
  std::atomic<std::uint64_t> aenderungen{0};
  mutable std::mutex wachenSperre;  ///< guards wachen
  mutable std::vector<std::weak_ptr<Wache>> wachen;
};

}  // namespace zeichenpult
