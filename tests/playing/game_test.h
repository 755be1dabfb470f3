#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/core/json.h"
#include "support/temp_folder.h"

namespace pinfall {

// The whole game on a fresh data folder, played through the driver. A test fails when the frame loop has
// caught an exception.
class GameTest : public ::testing::Test {
 protected:
  GameTest();
  ~GameTest() override { Quit(); }

  // Starts the game, quitting a run that is under way. The calendar goes on from where that run ended.
  void Launch();
  void Quit();
  // Between runs: time passes, and stored preferences are replaced.
  void StayAway(std::chrono::hours time) { *options.now += time; }
  void StorePreference(std::string_view key, const Json& value);

  // False when the condition has not come true within that much game time.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 20);
  // These wait for what they need, and throw with the game's state when it does not come.
  void Await(std::string_view what, const std::function<bool()>& condition, double seconds = 20);
  void AwaitScene(std::string_view name);
  void AwaitScreen(std::string_view name);
  // Waits until the control can be hit and has stopped moving.
  void Click(std::string_view name);

  static bool IsOpen(std::string_view screen);
  // Whether a visible text contains this one.
  static bool Shows(std::string_view text);
  static bool CanClick(std::string_view name) { return FindControl(name).has_value(); }
  // The names in `analytics.jsonl`, oldest first.
  std::vector<std::string> AnalyticsEvents() const;

  TempFolder folder;
  DriverOptions options;
  // Members that override `assets/settings.json` from the next launch on.
  Json settings = Json::Object();
  std::optional<Driver> game;
};

}  // namespace pinfall
