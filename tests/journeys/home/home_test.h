#pragma once

#include <gmock/gmock.h>

#include "engine/core/record_json.h"
#include "game/data/user_data_service.h"
#include "game/services/game_service.h"
#include "playing/game_test.h"

namespace pinfall {

// A returning player, to whom no popup and no starting pieces are due.
class HomeTest : public GameTest {
 protected:
  // Until the consent flow has started the ads.
  static constexpr double kAdsStartSeconds = 10;
  // Longer than a test ad's countdown.
  static constexpr double kWatchSeconds = 3.5;

  HomeTest() {
    profile.isNewUser = false;
    profile.dailyBonusLastClaimDay = 0;
    StorePreference("GiveBuildReward", 1);
  }

  void SetRemoteConfig(std::string_view json) { StorePreference("CONFIG_FIREBASE_LOCAL", json); }

  // Stores `profile` and starts the game.
  void Arrive(int level = 6) {
    StorePreference("CurrentLevel", (level - 1) * 2);
    StorePreference(UserDataService::USER_DATA_PREF, ToJson(profile).Dump());
    Restart();
  }
  void Restart() {
    Launch();
    AwaitHome();
  }
  // As after a level, in the same run.
  void Revisit() {
    GameService::Instance().GoToHome(false);
    AwaitScreen("Loading");
    AwaitHome();
  }

  static UserDataService& Player() { return UserDataService::Instance(); }
  long CountEvents(std::string_view name) const { return std::ranges::count(AnalyticsEvents(), name); }

  UserData profile;

 private:
  void AwaitHome() {
    AwaitScene(kHomeScene);
    AwaitScreen("MainMenu");
  }
};

}  // namespace pinfall
