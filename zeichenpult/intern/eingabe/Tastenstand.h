#pragma once

#include <string>
#include <vector>

namespace zeichenpult {

// Which named keys are held: a key is held from its press to its release.
// A press of a key held already (an automatic repeat that reached the
// surface) changes nothing, and the release of a key that is not held is no
// release: so every release a listener hears follows a press it heard. Two
// keys of one name (the main block's 5 and the keypad's) count as one key.
// It also keeps which keys were pressed (a press, not a repeat) since a
// client last asked about them. Its owner guards it against other threads.
class Tastenstand {
public:
  void druecken(const std::string& name);
  bool loslassen(const std::string& name);   // true: the key was held until now
  std::vector<std::string> alleLoslassen();  // the keys held until now, in the order they were pressed
  bool gehalten(const std::string& name) const;
  // True when the key was pressed since the previous call with this name
  // (the first call: since the start), and forgets that press.
  bool neuGedrueckt(const std::string& name);

private:
  std::vector<std::string> unten;   // a handful at most: a list
  std::vector<std::string> frisch;  // pressed and not yet asked about: each of the 88 names once at most
};

}  // namespace zeichenpult
