#pragma once

namespace zeichenpult {

// Lets a save that has begun complete even when the process ends meanwhile:
// each save holds a Speicherwache while it runs, and the process's normal end
// (main's return, exit()) waits until every save begun is complete. A save
// that would begin on another thread once the end has started waits for the
// end instead, and so writes nothing. Any thread; held on the stack, nested
// holds on one thread count once.
class Speicherwache {
public:
  Speicherwache();   // waits while the process is ending
  ~Speicherwache();  // the save is complete
  Speicherwache(const Speicherwache&) = delete;
  Speicherwache& operator=(const Speicherwache&) = delete;
};

}  // namespace zeichenpult
