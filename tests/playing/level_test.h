#pragma once

#include <string>
#include <vector>

#include "game/data/user_data.h"
#include "playing/board_game_test.h"
#include "support/test_server.h"

namespace pinfall {

// For journeys that play stages. A test that is not about the packaged ones serves its own:
//
//   ServeStages();
//   StartAtStage(9, R"({"ticket": 5})");
//   WinStage();
class LevelTest : public BoardGameTest {
 protected:
  // The objects of the usual stage: the bar b1 on the bolts s1 and s2, b2 on s3 and s4, and four free holes.
  static std::string SimpleObjects();
  static Vec2 FreeHole(int index) { return {2.0f * static_cast<float>(index) - 3, 5}; }

  // From the next launch on, every stage of the game is this text, downloaded from `server`.
  void ServeStages(const std::string& text);
  void ServeStages();

  // Launches straight into a stage, with the boosters already introduced unless their keys are stored.
  // `profile` has the members of the player's profile that differ from a new one.
  void LaunchAtStage(int index, std::string_view profile = "{}");
  // The same, and waits until it can be played.
  void StartAtStage(int index, std::string_view profile = "{}");

  static bool IsPlaying();
  void AwaitPlaying();
  // Waits until that stage index has replaced the stage on screen, and can be played.
  void AwaitStage(int index);
  // Clears the usual stage, and waits for the win panel.
  void WinStage();
  // Closes a full-screen ad, which holds the game, when one comes up within that much time.
  void CloseAdIfShown(double seconds = 3);
  // Goes through the panel of a won level up to the change of scene, claiming what it offers.
  void LeaveWinPanel();
  // Lets the countdown run out, and waits for the popup.
  void RunOutOfTime();

  static UserData& Profile();
  // As it is on disk now. Null when the key is absent.
  Json StoredPreference(std::string_view key) const;

  TestServer server;

 private:
  int servedTables = 0;
};

}  // namespace pinfall
