/*
 * Cuts, replaces and re-cases text by copying views into new strings, and makes type names
 * readable.
 */
#include "engine/core/strings.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace pinfall {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string shifted(text);
  for (char& c : shifted) {
    if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
  }
  return shifted;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  // On the last part `end` is npos, so `end + 1` wraps to 0 and nothing more is removed. "a,,b"
  // gives "a", "" and "b".
  for (std::size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
    end = text.find(separator);
    parts.emplace_back(text.substr(0, end));
  }
  return parts;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever, so it leaves the text unchanged. What was put in is
  // not searched again.
  for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::string TypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence `free`. It returns null for a name it
  // can't read, and then the raw name serves.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return demangled ? demangled.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = TypeName(type);
  // Searching back from the first '<' passes over scopes inside template arguments: "a::B<c::D>"
  // gives "B<c::D>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace pinfall
