#pragma once

#include <chrono>
#include <optional>

#include "engine/core/calendar.h"
#include "game/config/booster_config_asset.h"
#include "game/progression/progression_base.h"
#include "game/progression/weekly_progression_config.h"

namespace pinfall {

// The weekly event: from level 15 on, won stages climb a ladder of rewards that starts afresh every Monday at
// 00:00 local time. Rewards that are still uncollected then are lost. It comes with the packaged ladder.
class WeeklyProgressionService : public ProgressionBase<WeeklyProgressionService, WeeklyProgressionConfig,
                                                        WeeklyProgression, WeeklyProgressionReward> {
 public:
  static constexpr char END_EVENT_PREF[] = "WEEKLYPROGRESSION_END_EVENT";
  static constexpr char NEW_EVENT_PREF[] = "WEEKLYPROGRESSION_NEW_EVENT";
  static constexpr int kFirstActiveLevel = 15;

  WeeklyProgressionService();

  // Before and after the reset, when a week ends while the game runs.
  Event<> OnEventEnd;
  Event<> OnEventStart;
  std::shared_ptr<BoosterConfigAsset> boosterConfigAsset;
  Sprite ticketIcon;

  static LocalTime Now() { return Calendar::LocalNow(); }
  // Long past when no week has begun.
  static LocalTime EndOfEvent();
  // Negative once the end has passed.
  static std::chrono::milliseconds RemainingTime() { return EndOfEvent() - Now(); }
  // Monday is 0 and Sunday 6.
  static int ConvertDayOfWeekToInt(std::chrono::weekday day);

  static bool IsActive();
  // The player has not yet been shown the running week.
  static bool HasNewEvent();
  static void SetHasNewEvent(bool isNew);
  static void ShowWeeklyEventProgressionPopup();

  // Waits at most 10 s for the table; one that arrives later is still applied.
  Routine DownloadConfig(std::string url, std::string debugUrl);
  void Init(bool catchUp) override;
  void ResetEvent();
  void CheckEventTime();

  // Never null.
  ProgressionSavedData* GetProgressionSavedData() override;
  int AddProgress(int value, bool remain = false) override;

  // Grants the saved reward of that level and type, once; `reward` may be a copy of it.
  void Collect(const RewardData& reward) override;
  void CollectAtLevel(int level) override;
  bool HasReward();
  bool IsClaimableRewardAtLevel(int level);
  bool IsCollected(std::string_view type, std::string_view value);
  // Empty for an unknown reward.
  Sprite GetRewardIcon(std::string_view type, std::string_view value) const;
  // Of the first reward of that step; empty when there is none.
  Sprite GetStepIcon(int level) const;

  // For developers: logs when a week that began now would end.
  static void NextMonday();

 private:
  void Update() override;
  using ProgressionBase::Save;
  void Save(const ProgressionSavedData& data) override;
  RewardData CreateRewardData(int level, const WeeklyProgressionReward& reward) override;

  static constexpr float kEndCheckInterval = 1;
  static inline PerRun<std::optional<LocalTime>> endOfEvent;
  bool isInited = false;
  float updateInterval = kEndCheckInterval;
};

}  // namespace pinfall
