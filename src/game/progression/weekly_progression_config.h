#pragma once

#include <memory>

#include "engine/routines/task.h"
#include "game/progression/progression_config_base.h"

namespace pinfall {

// Its value is "ticket" or a booster's id.
struct WeeklyProgressionReward : Reward {
  int quantity = 0;
  PINFALL_DERIVED_FIELDS(Reward, quantity)
};

struct WeeklyProgression : Progression<WeeklyProgressionReward> {};

class WeeklyProgressionConfig : public ProgressionConfigBase<WeeklyProgression> {
 public:
  struct RewardType {
    static constexpr char TICKET[] = "ticket";
    static constexpr char BOOSTER[] = "booster";
  };

  // Where `LoadConfig` fetches the table.
  std::string debugURL;

  // This run's copy of `tables/weekly.tsv`.
  static std::shared_ptr<WeeklyProgressionConfig> Load();

  // The type of the reward that a table cell names.
  static std::string ToRewardType(std::string_view value);
  // A table with all four columns, at least one step, and no step that needs less than 1 point.
  static bool IsWeeklyTable(const std::string& content);
  // Replaces the steps with those of a weekly table. Any other text changes nothing.
  void ApplyConfig(const std::string& content);
  // For developers: fetches `debugURL` past the cache, and applies it.
  Routine LoadConfig();
};

}  // namespace pinfall
