#include "zeichenpult/Geo.h"

namespace zeichenpult {

Geo::~Geo() = default;

}  // namespace zeichenpult
