/*
 * Sets up stages for the journey tests and plays them through to a win or a timeout. Served stages
 * work through a level table whose rows all lead to one stage text, and the table's address
 * reaches the game through the settings at the next launch. Stage changes are noticed through a
 * handle to the game manager, which turns empty when the old stage's manager is gone.
 */
#include "playing/level_test.h"

#include "engine/scene/scenes.h"
#include "game/data/user_data_service.h"
#include "game/services/game_service.h"
#include "puzzle/session/game_manager.h"
#include "support/level_xml.h"

namespace pinfall {
namespace {

constexpr int kServedStages = 130;

}  // namespace

std::string LevelTest::SimpleObjects() {
  std::string objects = BarXml(1, {-2.2f, 1}, R"(id="b1")") + BarXml(2, {2.2f, -1}, R"(id="b2")");
  // Each bar is held 1.5 to either side of its centre: b1 at -2.2 has its bolts at -3.7 and -0.7.
  const Vec2 bolts[] = {{-3.7f, 1}, {-0.7f, 1}, {0.7f, -1}, {3.7f, -1}};
  for (int i = 0; i < 4; ++i)
    objects += PieceXml("bolt", bolts[i], fmt::format(R"(id="s{}")", i + 1)) + PieceXml("hole", FreeHole(i));
  return objects;
}

void LevelTest::ServeStages() { ServeStages(LevelXml(SimpleObjects())); }

void LevelTest::ServeStages(const std::string& text) {
  // New names each time, or the game would answer from its cache.
  const std::string stagePath = fmt::format("/stage_{}.txt", ++servedTables);
  const std::string tablePath = fmt::format("/levels_{}.tsv", servedTables);
  // One row for each stage index, with the odd ones, the hard stages, marked true in the second
  // column.
  std::string table = "id\thardLevelOffer\tlevelUrl";
  for (int index = 0; index < kServedStages; ++index)
    table += fmt::format("\nserved_{}\t{}\t{}", index, index % 2 == 1, server.Url(stagePath));
  server.Serve(stagePath, {text});
  server.Serve(tablePath, {table});
  settings.Set("levelTableUrl", server.Url(tablePath));
}

void LevelTest::LaunchAtStage(int index, std::string_view profile) {
  // Only a new player is taken past the home screen.
  Json members = Json::Parse(profile);
  // Set after parsing, so it wins over whatever the given profile says.
  members.Set("isNewUser", true);
  StorePreference("USER_DATA_PREF", members.Dump());
  StorePreference("CurrentLevel", index);
  // Only absent keys are filled in, so a test that wants an introduction stores its own value
  // before launching.
  for (const char* key : {"first_time_UNDO", "first_time_RETRY", "first_time_UNSCREW", "first_time_HAMMER"}) {
    if (StoredPreference(key).IsNull()) StorePreference(key, 1);
  }
  Launch();
}

void LevelTest::StartAtStage(int index, std::string_view profile) {
  LaunchAtStage(index, profile);
  AwaitPlaying();
}

bool LevelTest::IsPlaying() {
  const std::optional<BoardState> board = BoardState::Read();
  return board && board->playing;
}

void LevelTest::AwaitPlaying() { Await("the board to take taps", IsPlaying); }

// The manager is noted at the time of the call, so call this while the old stage is still up.
// Called after the change, it would wait for the new stage itself to go.
void LevelTest::AwaitStage(int index) {
  Await(fmt::format("stage {}", index), [index, before = GameManager::instance] {
    return !before && GameService::CurrentLevelIndex() == index && IsPlaying();
  });
}

void LevelTest::WinStage() {
  AwaitPlaying();
  for (int i = 0; i < 4; ++i) {
    // Bolts that have already left the board are passed over. Each of the others goes to the free
    // hole with its own index, so no two want the same one.
    if (const std::string bolt = fmt::format("s{}", i + 1); HasBolt(bolt)) Move(bolt, FreeHole(i));
  }
  Await("the win panel", [] { return Shows("WELL DONE!"); });
}

void LevelTest::CloseAdIfShown(double seconds) {
  // An ad that never comes is no failure.
  if (!RunUntil([] { return Shows("Test ad") && CanClick("Close"); }, seconds)) return;
  game->Click("Close");
  Await("the ad to close", [] { return !Shows("Test ad"); });
}

void LevelTest::LeaveWinPanel() {
  const Handle<GameManager> won = GameManager::instance;
  // An interstitial, the rating prompt and the milestone's reward each have their way out on top.
  const auto nextControl = []() -> std::string {
    for (const char* name : {"Close", "CONTINUE"}) {
      if (CanClick(name)) return name;
    }
    return {};
  };
  // One click may only uncover the next offer, so this goes on until the won level's manager is
  // gone.
  while (won) {
    game->Wait(1.5);
    Await("a way on from the win panel", [&] { return !won || !nextControl().empty(); });
    // The wait may have ended because the scene changed, and then there is nothing left to click.
    if (won) game->Click(nextControl());
    game->Step(3);
  }
}

void LevelTest::RunOutOfTime() {
  constexpr double kLongestCountdown = 240;
  // The result is not looked at, since the wait for the popup below fails if the countdown never
  // ended.
  RunUntil([] { return !GameManager::instance->IsRunning(); }, kLongestCountdown);
  AwaitScreen("TimeUp");
}

UserData& LevelTest::Profile() { return UserDataService::Instance().Profile(); }

Json LevelTest::StoredPreference(std::string_view key) const {
  const Json preferences = Json::Parse(Files::Read(options.dataFolder / "preferences.json").value_or("{}"));
  return preferences[key];
}

}  // namespace pinfall
