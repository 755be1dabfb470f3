#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/record.h"

namespace pinfall {

// The gap between two interstitials, by range of levels.
struct AdIntervalConfig {
  struct Config {
    int level_start = 0;
    int level_end = 0;
    // In seconds.
    float time = 0;
    PINFALL_FIELDS(level_start, level_end, time)
  };

  bool enable = false;
  std::vector<Config> data;
  PINFALL_FIELDS(enable, data)

  // The first range that holds the level, or null.
  const Config* GetConfig(int level) const;
};

struct AdSpaceConfig {
  bool enable = false;
  int level_start = 0;
  int level_end = 0;
  float space = 0;
  PINFALL_FIELDS(enable, level_start, level_end, space)
};

// Whether booster popups show the hard-level offer, and what it grants.
struct HardLevelOfferConfig {
  bool enable = true;
  int ticket = 5;
  int undo = 15;
  int unscrew = 5;
  PINFALL_FIELDS(enable, ticket, undo, unscrew)
};

// Free bombs and lightning strikes after several losses in a row.
struct DynamicDifficultyConfig {
  struct BonusBooster {
    int loseCount = 3;
    std::vector<std::string> boosterIds;
    PINFALL_FIELDS(loseCount, boosterIds)
  };

  bool enable = true;
  // In ascending order of `loseCount`.
  std::vector<BonusBooster> bonusBoosters;
  PINFALL_FIELDS(enable, bonusBoosters)

  // The last entry that the lose count has reached, or null.
  const BonusBooster* GetBonusBooster(int loseCount) const;
};

// The remote configuration: each field is a remote key, with its built-in default. A remote value replaces
// its field whole, and null empties a nested record.
struct FirebaseConfig {
  int adsInterval = 1;
  int adsFirstShowAtLevel = 3;
  std::optional<AdIntervalConfig> time_delay_show_inter =
      AdIntervalConfig{false, {{0, 10, 90}, {11, 999, 70}}};
  int showIAPPopupAtHomeInterval = 60;
  std::optional<AdSpaceConfig> space_level_show_inter = AdSpaceConfig{false, 0, 10, 2};
  std::string levelConfig;
  std::string levelConfigUrl;
  std::string weeklyProgressionUrl;
  std::string roomConfigUrl;
  std::string backToHomeOption = "option1";
  std::string backToHomeOption1Value = "5";
  std::string backToHomeOption2Value = "10";
  std::string backToHomeOption3Value = "5|10";
  std::optional<std::vector<int>> backToHomeLevels;
  bool enableVipPromoteHome = false;
  bool enableLevelCompleteOffer = false;
  bool enableDailyBonus = true;
  std::string iOSAppId;
  bool enableRating = true;
  std::optional<HardLevelOfferConfig> hardLevelOfferConfig = HardLevelOfferConfig{};
  std::optional<DynamicDifficultyConfig> dynamicDifficultyConfig =
      DynamicDifficultyConfig{true,
                              {{3, {"BOMB"}},
                               {4, {"BOMB", "LIGHTNING_STRIKE"}},
                               {5, {"BOMB", "LIGHTNING_STRIKE", "LIGHTNING_STRIKE"}}}};
  int show_button_pause = 5;
  bool no_internet_popup_enable = false;
  int show_app_review_at_level = 5;
  bool adaptive_banner_enable = true;
  bool enable_building_mode = true;

  PINFALL_FIELDS(adsInterval, adsFirstShowAtLevel, time_delay_show_inter, showIAPPopupAtHomeInterval,
                 space_level_show_inter, levelConfig, levelConfigUrl, weeklyProgressionUrl, roomConfigUrl,
                 backToHomeOption, backToHomeOption1Value, backToHomeOption2Value, backToHomeOption3Value,
                 backToHomeLevels, enableVipPromoteHome, enableLevelCompleteOffer, enableDailyBonus, iOSAppId,
                 enableRating, hardLevelOfferConfig, dynamicDifficultyConfig, show_button_pause,
                 no_internet_popup_enable, show_app_review_at_level, adaptive_banner_enable,
                 enable_building_mode)

  static constexpr bool enableBuyBoosterItem = true;
  // Whether the player returns to the home screen after winning that level.
  static constexpr bool isBackToHome(int currentLevel) { return currentLevel > 4; }
};

// Where a table is downloaded from.
struct ConfigUrl {
  std::string url;
  // Used while the developer switch for debug addresses is on.
  std::string debugUrl;

  // The remote configuration's address when it gives one, else `url`.
  const std::string& ReleaseUrl(const std::string& remoteUrl) const {
    return remoteUrl.empty() ? url : remoteUrl;
  }
};

}  // namespace pinfall
