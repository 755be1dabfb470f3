#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/record_json.h"
#include "game/data/user_data_service.h"
#include "playing/level_test.h"

namespace pinfall {
namespace {

// A short run in the ordinary tests; set PINFALL_RANDOM_ACTIONS for a long one.
constexpr int kActionsPerRun = 400;
// Loading, a transition or a test ad may each take a while, but not this long.
constexpr double kLongestIdle = 45;

int ActionsPerRun() {
  const char* wanted = std::getenv("PINFALL_RANDOM_ACTIONS");
  return wanted ? std::max(1, std::atoi(wanted)) : kActionsPerRun;
}

struct Start {
  const char* name;
  std::uint64_t seed;
  // Below 0 for a new player's first launch.
  int stage;
  const char* profile;
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

// Someone who presses whatever a player could press, in any order and at any speed.
class RandomPlayer : public LevelTest, public ::testing::WithParamInterface<Start> {
 protected:
  void Act() {
    const GameState state = game->State();
    const float roll = random.Value();
    if (roll < 0.45f && !state.controls.empty()) {
      const ControlState& control = Pick(state.controls);
      Press({static_cast<float>(control.x), static_cast<float>(control.y)});
    } else if (roll < 0.75f && state.board && !state.board->bolts.empty()) {
      game->Tap(random.Value() < 0.5f ? At(Pick(state.board->bolts)) : HoleOf(*state.board));
    } else if (roll < 0.82f) {
      Press({random.Range(0.0f, 1080.0f), random.Range(0.0f, 1920.0f)});
    } else if (roll < 0.86f) {
      Drag();
    } else if (roll < 0.96f) {
      game->Step(random.Range(1, 4) * random.Range(1, 60));
    } else if (roll < 0.98f) {
      game->SetPaused(true);
      game->Step(random.Range(1, 30));
      game->SetPaused(false);
    } else if (roll < 0.99f) {
      game->SetOnline(random.Value() < 0.7f);
    } else {
      game->Press(KeyCode::Escape);
    }
    game->Step(random.Range(0, 4));
  }

  // Fails when the frame loop has caught an exception, a balance has gone below nothing, or nothing on screen
  // can be pressed for longer than anything should take.
  void Check(int action) {
    const GameState state = game->State();
    ASSERT_EQ(state.errors, 0) << "after action " << action;
    if (UserDataService::IsInstanceValid()) {
      const UserData& profile = UserDataService::Instance().Profile();
      for (const int balance : {profile.ticket, profile.boosterHammer, profile.boosterUndo,
                                profile.boosterUnscrew, profile.boosterReplay}) {
        ASSERT_GE(balance, 0) << "after action " << action;
      }
    }
    if (!state.controls.empty() || (state.board && state.board->playing)) return;
    // Only real time may unstick a stage: the app may have been sent away.
    game->SetPaused(false);
    game->SetOnline(true);
    const bool movesAgain = RunUntil(
        [] {
          const GameState now = GameState::Read();
          return !now.controls.empty() || (now.board && now.board->playing);
        },
        kLongestIdle);
    GameState stuck = game->State();
    stuck.board.reset();
    ASSERT_TRUE(movesAgain) << "nothing to press after action " << action << ": " << ToJson(stuck).Dump();
  }

  template <class Entry>
  const Entry& Pick(const std::vector<Entry>& list) {
    return list[random.Range(0, static_cast<int>(list.size()))];
  }
  Vec2 HoleOf(const BoardState& board) {
    if (board.holes.empty()) return {0, 0};
    const BoardState::HoleState& hole = Pick(board.holes);
    return {hole.x, hole.y};
  }
  // One press or a quick burst of them.
  void Press(Vec2 screenPoint) {
    for (int taps = random.Value() < 0.8f ? 1 : random.Range(2, 5); taps > 0; --taps) {
      game->PointerDown(screenPoint);
      game->Step();
      game->PointerUp();
      game->Step(random.Range(0, 3));
    }
  }
  void Drag() {
    Vec2 point{random.Range(0.0f, 1080.0f), random.Range(0.0f, 1920.0f)};
    game->PointerDown(point);
    for (int moves = random.Range(2, 20); moves > 0; --moves) {
      point += Vec2{random.Range(-60.0f, 60.0f), random.Range(-60.0f, 60.0f)};
      game->PointerMove(point);
      game->Step();
    }
    game->PointerUp();
  }

  Random random{GetParam().seed};
};

TEST_P(RandomPlayer, NeverBreaksTheGameOrLeavesNothingToDo) {
  const Start& start = GetParam();
  if (start.stage < 0) {
    Launch();
  } else {
    LaunchAtStage(start.stage, start.profile);
  }
  const int actions = ActionsPerRun();
  for (int action = 1; action <= actions; ++action) {
    Act();
    ASSERT_NO_FATAL_FAILURE(Check(action));
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, RandomPlayer,
                         ::testing::Values(Start{"NewPlayer", 1, -1, ""},
                                           Start{"Rich", 2, 6, R"({"ticket": 500})"},
                                           Start{"Losing", 3, 21, R"({"ticket": 40, "loseCount": 3})"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pinfall
