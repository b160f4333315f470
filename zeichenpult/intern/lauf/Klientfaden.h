#pragma once

#include <functional>
#include <memory>

namespace zeichenpult {

class Rueckkehr;

// The client function's thread of a run: it runs `lauf`, marks its return,
// then runs `danach`, and is neither stopped nor joined; what the functions
// hold lives as long as it runs. The end of the run waits for the return,
// but only for a grace period.
class Klientfaden {
public:
  Klientfaden(std::function<void()> lauf, std::function<void()> danach);  // starts the thread
  ~Klientfaden();

  void abwarten();  // until `lauf` returned, or the grace period has passed

private:
  std::shared_ptr<Rueckkehr> zurueck;
};

}  // namespace zeichenpult
