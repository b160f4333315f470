#pragma once

#include <string>

namespace zeichenpult {

/// Something with a text form of its own: figures such as Rechteck and Text,
/// and any client receiver that wants to show itself in a Verschiebbar's form.
class Textform {
public:
  virtual ~Textform() = default;

  virtual std::string String() const = 0;  ///< one line, no trailing newline
};

}  // namespace zeichenpult
