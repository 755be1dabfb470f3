/*
 * Turns sheet text into flags and numbers and steps integers, writing by way of Set, so text that
 * fails to parse leaves the value as it was.
 */
#include "valueassets/typed_assets.h"

#include <limits>

namespace pinfall {

void BoolAsset::FromJson(std::string_view json) {
  const std::string_view text = Trim(json);
  if (EqualsIgnoreCase(text, "true")) {
    Set(true);
  } else if (EqualsIgnoreCase(text, "false")) {
    Set(false);
  }
}

IntAsset& IntAsset::operator++() {
  const int value = Value();
  if (value < std::numeric_limits<int>::max()) Set(value + 1);
  return *this;
}

IntAsset& IntAsset::operator--() {
  const int value = Value();
  if (value > std::numeric_limits<int>::min()) Set(value - 1);
  return *this;
}

void FloatAsset::FromJson(std::string_view json) {
  if (!cultureInfo) cultureInfo = Culture::Invariant();
  try {
    std::string digits(json);
    // Commas count as group marks, never as a decimal mark: "1,234.5" reads as 1234.5, and "1,5"
    // reads as 15.
    std::erase(digits, ',');
    const auto number = cultureInfo->ParseFloat(digits);
    if (!number) throw std::invalid_argument("not a number");
    Set(*number);
  } catch (const std::exception&) {
    Log::Warning("Parse error: {}", json);
  }
}

void AudioClipAsset::Init() {
  _inited = true;
  Set({});
}

}  // namespace pinfall
