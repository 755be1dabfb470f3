#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record.h"

namespace pinfall {

// The gift for a player who has been away.
class WelcomeBackConfigAsset {
 public:
  static constexpr char TICKET[] = "TICKET";

  struct Reward {
    // `TICKET` or a booster's id.
    std::string name;
    int quantity = 0;
    PINFALL_FIELDS(name, quantity)
  };

  int WelcomeBackDaysThreshold = 14;
  // In display order.
  std::vector<Reward> rewardList;
  PINFALL_FIELDS(WelcomeBackDaysThreshold, rewardList)

  // This run's copy of `config/welcome_back.json`.
  static std::shared_ptr<WelcomeBackConfigAsset> Load();

  // Null when there is no such gift.
  const Reward* GetWelcomeBackRewardData(int index) const;
  const Reward* GetWelcomeBackRewardData(std::string_view rewardName) const;
  // Replaces the list with one gift of each kind.
  void SetReward(int ticket, int undo, int retry, int unscrew, int hammer, int lightning, int bomb);
};

}  // namespace pinfall
