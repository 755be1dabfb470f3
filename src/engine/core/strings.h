#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace pinfall {

// Without the white space at both ends. The result points into `text`.
constexpr std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Empty parts are kept, so the result always has one part more than the text has separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// These change and compare ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// A class's name with its namespaces.
std::string TypeName(const std::type_info& type);
// A class's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace pinfall
