#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record.h"

// The steps of a reward ladder, and what is saved of a player's way up it.

namespace pinfall {

// What both texts mean is up to the service that runs the ladder.
struct Reward {
  std::string type;
  std::string value;
  PINFALL_FIELDS(type, value)

  bool operator==(const Reward&) const = default;
};

// A step without its rewards.
struct ProgressionStep {
  std::string name;
  // Counted from 1.
  int level = 0;
  // The points that complete the step.
  int require = 0;
  PINFALL_FIELDS(name, level, require)

  // Labels the step after its level.
  void OnValidate() { name = "Level_" + std::to_string(level); }
};

template <std::derived_from<Reward> T>
struct Progression : ProgressionStep {
  std::vector<T> rewards;
  PINFALL_DERIVED_FIELDS(ProgressionStep, rewards)

  // These ignore letter case.
  bool HasRewardValue(std::string_view value) const {
    return std::ranges::any_of(rewards,
                               [&](const T& reward) { return EqualsIgnoreCase(reward.value, value); });
  }
  bool HasRewardType(std::string_view type) const {
    return std::ranges::any_of(rewards, [&](const T& reward) { return EqualsIgnoreCase(reward.type, type); });
  }
};

// The player's copy of the current step, with its points now and before the last addition.
struct ProgressionData : Progression<Reward> {
  int current = 0;
  int previous = 0;
  PINFALL_DERIVED_FIELDS(Progression<Reward>, current, previous)

  bool IsCompleted() const { return current >= require; }
};

// A reward of a completed step. A step has at most one of each type.
struct RewardData : Reward {
  int level = 0;
  bool isCollected = false;
  int quantity = 0;
  PINFALL_DERIVED_FIELDS(Reward, level, isCollected, quantity)

  void Collect() { isCollected = true; }
};

// The stretch of a progress bar that completed a step.
struct ProgressSegment {
  int start = 0;
  int end = 0;
  int total = 0;
  int level = 0;
  PINFALL_FIELDS(start, end, total, level)
};

struct ProgressionSavedData {
  using ProgressSegment = pinfall::ProgressSegment;

  // The surplus of the step completed last.
  int remain = 0;
  // All points added, before and after the last addition. A surplus counts again when it is carried over.
  int prevTotal = 0;
  int total = 0;
  // Requires 0 points until the first step is set up.
  ProgressionData progressionData;
  // Collected or not, in the order in which they were earned.
  std::vector<RewardData> collectedRewards;
  std::vector<ProgressSegment> segments;
  PINFALL_FIELDS(remain, prevTotal, total, progressionData, collectedRewards, segments)

  // Null when that step has left no reward of that type.
  RewardData* FindReward(int level, std::string_view type) {
    for (RewardData& reward : collectedRewards) {
      if (reward.level == level && reward.type == type) return &reward;
    }
    return nullptr;
  }
};

}  // namespace pinfall
