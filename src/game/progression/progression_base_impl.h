/*
 * Moves the player up the ladder by a loop between three methods. AddProgress adds points to the
 * saved step, Refresh notices that the step is complete and records its rewards, and SetupProgress
 * saves the next step and hands the surplus back to AddProgress. The loop ends at an incomplete
 * step or past the last one. Init enters the same path after bringing the saved step in line with
 * the table.
 */
#pragma once

#include "game/data/counting.h"
#include "game/progression/progression_base.h"

namespace pinfall {

template <class Service, class Table, class Step, class StepReward>
int ProgressionBase<Service, Table, Step, StepReward>::MaxLevel() const {
  int highest = 0;
  for (const Step& step : config->progressions) highest = std::max(highest, step.level);
  return highest;
}

// Adds up in table order and stops after the first step at or above the level. With steps that
// require 10, 20 and 30, level 2 gives 30, and a level past the end gives all 60.
template <class Service, class Table, class Step, class StepReward>
int ProgressionBase<Service, Table, Step, StepReward>::GetTotalRequireAt(int level) const {
  int total = 0;
  for (const Step& step : config->progressions) {
    Increment(total, step.require);
    if (step.level >= level) break;
  }
  return total;
}

// Also updates isFinish, which SetupProgress relies on. Before Init the level is 0, so the look-up
// by level fails and the first step is given instead.
template <class Service, class Table, class Step, class StepReward>
const Step* ProgressionBase<Service, Table, Step, StepReward>::GetCurrentProgress() {
  isFinish = config->Count() < currentLevel;
  const Step* step = config->GetProgressionByLevel(currentLevel);
  return step ? step : config->GetProgressionByIndex(std::max(currentLevel, 1) - 1);
}

template <class Service, class Table, class Step, class StepReward>
void ProgressionBase<Service, Table, Step, StepReward>::Init(bool catchUp) {
  // The mark is set once a current step was found, so an empty table leaves it unset and the next
  // Init tries again.
  if (catchUp || !isCatchUp) RecheckOldLevel();
  const ProgressionSavedData* saved = GetProgressionSavedData();
  currentLevel = saved ? saved->progressionData.level : 1;
  // Comes before Refresh, so that completion is judged by the table's present requirement.
  CheckCurrentProgressionWithConfig();
  Refresh();
  if (saved) Log::Info("[ProgressionBase] Init Level: {}", ToJson(*saved).Dump());
  Log::Info("[ProgressionBase] Finish: {}", isFinish);
}

template <class Service, class Table, class Step, class StepReward>
int ProgressionBase<Service, Table, Step, StepReward>::AddProgress(int value, bool remain) {
  if (value <= 0 || isFinish || config->Count() == 0) return 0;
  ProgressionSavedData* saved = GetProgressionSavedData();
  if (!saved) {
    Log::Info("[ProgressionManager] savedData is null");
    return 0;
  }
  ProgressionData& step = saved->progressionData;
  // A requirement of 0 means that no step has been set up yet; Refresh does that.
  if (step.require == 0) {
    Log::Info("[ProgressionManager] progressionData is null");
    return 0;
  }

  // `step` refers into the saved data, and Refresh may put the next step there. The segment, the
  // surplus and the log line must therefore be done before it. Example: at 8 of 10 points, adding
  // 5 makes 13, a segment from 8 to 10 and a surplus of 3.
  step.previous = step.current;
  Increment(step.current, value);
  saved->prevTotal = saved->total;
  Increment(saved->total, value);
  if (!remain) recentCollected = value;
  if (step.IsCompleted()) {
    // Replaces the earlier segment. When a surplus completes a further step, that step's segment
    // is the one that remains.
    saved->segments = {
        {.start = step.previous, .end = step.require, .total = step.require, .level = step.level}};
    step.previous = 0;
    saved->remain = step.current - step.require;
  }
  Log::Info("[ProgressionManager] AddProgress: {} {}", value, ToJson(step).Dump());
  Save(step);
  Refresh();
  // A carried surplus has raised its own event by now, inside Refresh. Listeners already see the
  // step that the player has reached.
  OnProgressionChanged.Raise();
  return value;
}

template <class Service, class Table, class Step, class StepReward>
void ProgressionBase<Service, Table, Step, StepReward>::Save(const ProgressionData& step) {
  ProgressionSavedData* saved = GetProgressionSavedData();
  if (!saved) return;
  saved->progressionData = step;
  Save(*saved);
}

template <class Service, class Table, class Step, class StepReward>
RewardData ProgressionBase<Service, Table, Step, StepReward>::CreateRewardData(int level,
                                                                               const StepReward& reward) {
  return {reward, level, /*isCollected=*/false, /*quantity=*/1};
}

template <class Service, class Table, class Step, class StepReward>
void ProgressionBase<Service, Table, Step, StepReward>::ProcessReward(int level, const StepReward& reward) {
  ProgressionSavedData* saved = GetProgressionSavedData();
  if (!saved) return;
  if (RewardData* recorded = saved->FindReward(level, reward.type)) {
    // Updates the value only. The collected mark stays, so going over old steps again can't hand
    // out a reward twice.
    recorded->value = reward.value;
  } else {
    saved->collectedRewards.push_back(CreateRewardData(level, reward));
  }
  Save(*saved);
}

template <class Service, class Table, class Step, class StepReward>
void ProgressionBase<Service, Table, Step, StepReward>::Refresh() {
  // Works because the step at position k has level k: with 3 steps, level 4 is past the end.
  isFinish = config->Count() < currentLevel;
  const ProgressionSavedData* saved = GetProgressionSavedData();
  if (!saved) return;
  Log::Info("[ProgressionManager] Refresh {}", ToJson(*saved).Dump());
  if (isFinish) return;

  const ProgressionData& step = saved->progressionData;
  if (step.require == 0) {
    Log::Info("[ProgressionManager] SetupProgress NEW");
    SetupProgress(1);
  } else if (step.IsCompleted()) {
    // Must come before SetupProgress, which overwrites the step that `step` refers to.
    RecordRewards(step.level);
    Log::Info("[ProgressionManager] SetupProgress NEXT: {}", currentLevel + 1);
    SetupProgress(currentLevel + 1);
    // Looks at the new step in turn, and returns without a change if that one is incomplete or the
    // ladder is finished.
    Refresh();
  }
}

template <class Service, class Table, class Step, class StepReward>
void ProgressionBase<Service, Table, Step, StepReward>::CreateNewProgressionData(const Step& step) {
  // Starts with 0 points. The surplus isn't lost with the old step, because it is kept beside it
  // in the saved data.
  ProgressionData fresh;
  fresh.level = step.level;
  fresh.require = step.require;
  fresh.rewards.assign(step.rewards.begin(), step.rewards.end());
  Save(fresh);
}

template <class Service, class Table, class Step, class StepReward>
void ProgressionBase<Service, Table, Step, StepReward>::SetupProgress(int nextIndex) {
  // Set first, since GetCurrentProgress reads it to find the step and to decide isFinish.
  currentLevel = nextIndex;
  const Step* step = GetCurrentProgress();
  if (isFinish) {
    if (config->progressions.empty()) return;
    ProgressionData closing;
    // After step 3 of 3 a placeholder of level 4 without rewards is saved, and a later Init then
    // finds the ladder finished. If the table has gained a step 4 by then, Init fills the
    // placeholder from it and the player goes on.
    closing.level = SaturatingAdd(config->progressions.back().level, 1);
    closing.require = config->progressions.back().require;
    Save(closing);
  } else if (step) {
    CreateNewProgressionData(*step);
    Log::Info("[ProgressionManager] create new Level: {}", ToJson(*step).Dump());
    const ProgressionSavedData* saved = GetProgressionSavedData();
    if (saved && saved->remain > 0) AddProgress(saved->remain, true);
  }
}

template <class Service, class Table, class Step, class StepReward>
void ProgressionBase<Service, Table, Step, StepReward>::CheckCurrentProgressionWithConfig() {
  ProgressionSavedData* saved = GetProgressionSavedData();
  const Step* authored = saved ? config->GetProgressionByLevel(saved->progressionData.level) : nullptr;
  if (!authored) return;

  ProgressionData& step = saved->progressionData;
  // Cut down to the plain type and value, which is the form in which the saved step holds them.
  const std::vector<Reward> rewards(authored->rewards.begin(), authored->rewards.end());
  if (step.require != authored->require || step.rewards != rewards) {
    step.require = authored->require;
    step.rewards = rewards;
    Save(step);
  }
  Refresh();
}

template <class Service, class Table, class Step, class StepReward>
void ProgressionBase<Service, Table, Step, StepReward>::RecheckOldLevel() {
  const Step* current = GetCurrentProgress();
  if (!current) return;
  for (const Step& step : config->progressions) {
    // Repeating this adds no duplicates, because ProcessReward looks for an existing record first.
    if (step.level < current->level) RecordRewards(step.level);
  }
  isCatchUp = true;
}

template <class Service, class Table, class Step, class StepReward>
void ProgressionBase<Service, Table, Step, StepReward>::RecordRewards(int level) {
  // Reads the table rather than the saved step, so old levels can be recorded too. A level that
  // the table lacks records nothing.
  const Step* step = config->GetProgressionByLevel(level);
  if (!step) return;
  for (const StepReward& reward : step->rewards) ProcessReward(level, reward);
}

}  // namespace pinfall
