#pragma once

#include <string>
#include <vector>

namespace zeichenpult {

// Which named keys are held: a key is held from its press to its release.
// A press of a key held already (an automatic repeat that reached the
// surface) changes nothing, and the release of a key that is not held is no
// release: so every release a listener hears follows a press it heard. Two
// keys of one name (the main block's 5 and the keypad's) count as one key.
// Its owner guards it against other threads.
class Tastenstand {
public:
  void druecken(const std::string& name);
  bool loslassen(const std::string& name);   // true: the key was held until now
  std::vector<std::string> alleLoslassen();  // the keys held until now, in the order they were pressed
  bool gehalten(const std::string& name) const;

private:
  std::vector<std::string> unten;  // a handful at most: a list
};

}  // namespace zeichenpult
