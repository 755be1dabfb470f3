/*
 * Gives a type's readable name, or its raw one when demangling fails.
 */
#include "sdk/core/ov_generics.h"

#include <cstdlib>

#include <cxxabi.h>

namespace pinfall::sdk {

std::string OvGenerics::FullName(const std::type_info& type) {
  // The demangler allocates with `malloc`, hence `free`.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return demangled ? demangled.get() : type.name();
}

}  // namespace pinfall::sdk
