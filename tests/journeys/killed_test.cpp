#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "game/data/user_data_service.h"
#include "playing/game_test.h"

namespace pinfall {
namespace {

// A short run in the ordinary tests; set PINFALL_KILLS for a long one.
constexpr int kKills = 12;

int Kills() {
  const char* wanted = std::getenv("PINFALL_KILLS");
  return wanted ? std::max(1, std::atoi(wanted)) : kKills;
}

// Plays at random, in a process of its own, until it is killed.
[[noreturn]] void PlayUntilKilled(DriverOptions options, std::uint64_t seed) {
  options.seed = seed;
  Random random(seed);
  Driver game(options);
  for (;;) {
    const GameState state = game.State();
    if (!state.controls.empty() && random.Value() < 0.6f) {
      const ControlState& control = state.controls[random.Range(0, static_cast<int>(state.controls.size()))];
      game.PointerDown({static_cast<float>(control.x), static_cast<float>(control.y)});
      game.Step();
      game.PointerUp();
    } else if (state.board && !state.board->bolts.empty()) {
      const auto& bolt = state.board->bolts[random.Range(0, static_cast<int>(state.board->bolts.size()))];
      game.Tap({bolt.x, bolt.y});
      if (!state.board->holes.empty()) {
        const auto& hole = state.board->holes[random.Range(0, static_cast<int>(state.board->holes.size()))];
        game.Tap({hole.x, hole.y});
      }
    }
    game.Step(random.Range(1, 30));
  }
}

std::vector<std::string> SetAsideFiles(const Path& folder) {
  std::vector<std::string> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    if (entry.path().filename().string().find(".damaged") != std::string::npos)
      found.push_back(entry.path().string());
  }
  return found;
}

using Killed = GameTest;

// Each kill lands at a random moment of play, claims and purchases. What the next start reads must be a whole
// profile that was written, never a new one in place of a damaged one.
TEST_F(Killed, StartsAgainWithTheProfileThatItHadSaved) {
  Random random(7);
  Files::Write(options.settingsFile, settings.Dump());
  for (int kill = 0; kill < Kills(); ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) PlayUntilKilled(options, kill + 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(200, 2500)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the game ended by itself before kill " << kill << ", with status " << status;

    const std::optional<std::string> stored = Files::Read(options.dataFolder / "preferences.json");
    if (!stored) continue;
    const Json preferences = Json::Parse(*stored);
    ASSERT_TRUE(preferences.IsObject()) << "kill " << kill << " left: " << *stored;
    EXPECT_EQ(SetAsideFiles(options.dataFolder), std::vector<std::string>{}) << "after kill " << kill;

    Launch();
    game->Step(3);
    const Json profile = preferences["USER_DATA_PREF"];
    if (profile.IsString()) {
      EXPECT_EQ(UserDataService::Instance().Profile().ticket,
                Json::Parse(profile.AsString())["ticket"].AsInt())
          << "after kill " << kill;
    }
    EXPECT_FALSE(Preferences::HasKey("USER_DATA_PREF_DAMAGED")) << "after kill " << kill;
    Quit();
  }
}

}  // namespace
}  // namespace pinfall
