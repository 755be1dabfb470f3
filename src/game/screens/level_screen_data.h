#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/render/sprite.h"

// The parameter records of the popups before and during a level. Every callback may be empty.

namespace pinfall {

struct BoosterConfig;

// How the use of a booster was paid. `Undefined`: it was not taken.
enum class BoostItemType { Ticked, Ads, HardLevelOffer, Undefined };

struct PauseData {
  Action OnResume;
};

struct TimeUpData {
  Action OnRetry;
  Action OnAddTime;
  Action OnSkip;
};

struct BoosterPopupData {
  const BoosterConfig* booster = nullptr;
  Sprite icon;
  std::string title;
  std::string description;
  std::function<void(BoostItemType)> OnUse;
  Action OnSkip;
  // Also shows the hard-level offer.
  bool showOffer = false;
  // "yellow" selects the yellow board.
  std::string boardState;
};

struct BoosterTutorialData {
  const BoosterConfig* booster = nullptr;
  Sprite icon;
  std::string description;
  Action OnClose;
};

struct SelectBoosterPopupData {
  Action OnPlay;
  // "tryagain" after a level was given up.
  std::string state;
  Action OnClose;
};

}  // namespace pinfall
