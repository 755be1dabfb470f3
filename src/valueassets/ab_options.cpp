/*
 * Supplies the random draw and the preference storage behind the AB models, and the on/off form of
 * an AB asset.
 */
#include "valueassets/ab_options.h"

#include "engine/core/preferences.h"
#include "engine/core/random.h"

namespace pinfall {
namespace {

constexpr long long kDrawScale = 1000;

}  // namespace

int DrawWeight(int total) {
  // Multiplied as `long long`: a total of 3,000,000 would give 3,000,000,000, beyond `int`, and is
  // capped.
  const long long bound = std::min<long long>(total * kDrawScale, std::numeric_limits<int>::max());
  return Random::Game().Range(0, static_cast<int>(bound));
}

std::string StoredChoice(const std::string& key) { return Preferences::GetString(key); }

void StoreChoice(const std::string& key, const std::string& name) { Preferences::SetString(key, name); }

void Ab_EnableOption::InitOption() {
  // First, because it sets the index that the next line reads: 0 publishes false, 2 publishes
  // true.
  ABAssetT::InitOption();
  if (enableOption) enableOption->Set(ValueOf(option) != 0);
}

}  // namespace pinfall
