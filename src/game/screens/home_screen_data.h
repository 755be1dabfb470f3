#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "game/progression/progression_data.h"

// The parameter records of the home screen's popups. Every callback may be empty.

namespace pinfall {

// The VIP popup takes one of these in place of a record.
enum class VipContentType { DailyBonus, ActiveVipSuccess, VipExpired };

// The boosters that a finished room can give.
enum class BoostType { Undo, Unscrew, Replay };

// One reward line. The popup takes a `std::vector` of them, and then its close `Action`.
struct BuildCompleteRewardPopupData {
  BoostType type = BoostType::Undo;
  int amount = 0;
};

struct WelcomeBackData {
  Action OnClose;
};

struct WeeklyEventInfoPopupData {
  Action OnPlay;
};

struct CollectRewardPopupData {
  RewardData reward;
  Sprite icon;
  int amount = 0;
  std::function<void(const RewardData&)> onClaim;
};

}  // namespace pinfall
