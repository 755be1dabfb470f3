/*
 * Holds the list of gifts for a returning player, read from packaged JSON on first use, and finds
 * a gift by its position or its exact name. The list can also be rebuilt from seven quantities.
 */
#include "game/config/welcome_back_config_asset.h"

#include "engine/core/resources.h"
#include "game/config/booster_config_asset.h"
#include "game/config/shared_asset.h"
#include "game/data/entries.h"

namespace pinfall {

std::shared_ptr<WelcomeBackConfigAsset> WelcomeBackConfigAsset::Load() {
  return SharedAsset<WelcomeBackConfigAsset>(
      [] { return Resources::Load<WelcomeBackConfigAsset>("config/welcome_back.json"); });
}

auto WelcomeBackConfigAsset::GetWelcomeBackRewardData(int index) const -> const Reward* {
  return EntryAt(rewardList, index);
}

auto WelcomeBackConfigAsset::GetWelcomeBackRewardData(std::string_view rewardName) const -> const Reward* {
  return FindEntry(rewardList, &Reward::name, rewardName);
}

// The list is replaced, so pointers from earlier look-ups must not be used afterwards.
void WelcomeBackConfigAsset::SetReward(int ticket, int undo, int retry, int unscrew, int hammer,
                                       int lightning, int bomb) {
  // A quantity of 0 still takes its place: tickets stay at index 0 and bombs at index 6.
  rewardList = {{TICKET, ticket},
                {BoosterConfig::UNDO, undo},
                {BoosterConfig::RETRY, retry},
                {BoosterConfig::UNSCREW, unscrew},
                {BoosterConfig::HAMMER, hammer},
                {BoosterConfig::LIGHTNING_STRIKE, lightning},
                {BoosterConfig::BOMB, bomb}};
}

}  // namespace pinfall
