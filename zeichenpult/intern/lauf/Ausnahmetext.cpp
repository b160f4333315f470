/*
 * Turns the exception being handled into text by rethrowing it and catching it again, first as
 * std::exception for type and message, then as anything else for the type alone.
 */
#include "zeichenpult/intern/lauf/Ausnahmetext.h"

#include <cstdlib>
#include <exception>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace zeichenpult {
namespace {

// A type's name as the source spells it, where the compiler can tell.
std::string typname([[maybe_unused]] const std::type_info* typ) {
  if (!typ) return "unbekannter Art";
#if __has_include(<cxxabi.h>)
  int status = 0;
  if (char* lesbar = abi::__cxa_demangle(typ->name(), nullptr, nullptr, &status)) {
    // The name comes from malloc, so it is copied before being freed; a null result falls through
    // to the raw name.
    std::string name = lesbar;
    std::free(lesbar);
    return name;
  }
#endif
  return typ->name();
}

}  // namespace

std::string ausnahmetext() {
  try {
    throw;
  } catch (const std::exception& e) {
    return typname(&typeid(e)) + ": " + e.what();
  } catch (...) {
#if __has_include(<cxxabi.h>)
    return typname(abi::__cxa_current_exception_type());
#else
    return typname(nullptr);
#endif
  }
}

}  // namespace zeichenpult
