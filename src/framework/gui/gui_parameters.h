#pragma once

#include <any>
#include <optional>
#include <vector>

namespace pinfall {

// What a caller hands to a screen. By convention the first element is the view's `Data` record.
using GUIParameters = std::vector<std::any>;

// A copy of the element when there is one of exactly that type: `data = ParameterAs<Data>(parameter)`.
template <class T>
std::optional<T> ParameterAs(const GUIParameters& parameter, std::size_t index = 0) {
  const T* element = index < parameter.size() ? std::any_cast<T>(&parameter[index]) : nullptr;
  return element ? std::optional<T>(*element) : std::nullopt;
}

}  // namespace pinfall
