#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "game/config/progression_config_asset.h"

// What `GameManager` knows of the level screen's widgets.

namespace pinfall {

// Where a won level stands in its milestone. All empty for a level that lies in none.
struct ProgressionDisplayData {
  // The milestone has not been claimed yet.
  bool inProgress = false;
  // This win completes it.
  bool isClear = false;
  // The level's place in the milestone, from 1, and the milestone's length.
  int current = 0;
  int total = 0;
  std::optional<ProgressionConfig> progression;
};

class IWinPanel : public Component {
 public:
  // Once for each won stage, with the panel's object active. `time` is in seconds.
  virtual void Show(int level, bool isHard, float time, const ProgressionDisplayData& progressionDisplayData,
                    int puzzleReward) = 0;
  // The milestone's tickets have been paid.
  virtual void ClaimedReward() = 0;
};

class IBoosterButton : public Component {
 public:
  // True asks for the booster; false tells that the tap opened an explanation instead. May be empty.
  std::function<void(bool)> OnClicked;

  virtual void Refresh() = 0;
};

}  // namespace pinfall
