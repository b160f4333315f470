/*
 * Makes bars through the friend function, since Saeule's constructor is private.
 */
#include "stabgrafik/Saeule.h"

namespace stabgrafik {

Saeule NewSaeule(std::string titel, std::int64_t wert) { return Saeule(std::move(titel), wert); }

}  // namespace stabgrafik
