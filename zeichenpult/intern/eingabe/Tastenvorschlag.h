#pragma once

#include <string>
#include <string_view>

namespace zeichenpult {

// The key name a client most likely meant by a name that is none: a German
// or common English word for the key ("links", "Leertaste", "Strg",
// "PageUp"), the name in other case or without its separators ("space",
// "kp enter"), else the name nearest by edit distance, the earlier in the
// vocabulary's order on a tie (see alleTastennamen).
std::string vermuteterTastenname(std::string_view falsch);

// The line that names a wrong key name and the one meant:
// `"links" ist kein Tastenname; gemeint ist vielleicht "Left"`.
std::string tastennamenHinweis(std::string_view falsch);

}  // namespace zeichenpult
