/*
 * Runs the whole game in-process for the journey tests and turns its state into waits and
 * questions. A launch writes the settings file and builds a new driver, and stepping that driver
 * is what moves game time on, so waits are counted in steps and not in real time. The data folder
 * and the options outlive each driver, which lets a later run find what an earlier one stored.
 */
#include "playing/game_test.h"

#include "engine/core/log.h"
#include "engine/core/record_json.h"
#include "engine/scene/scenes.h"

namespace pinfall {

using namespace std::chrono_literals;

GameTest::GameTest() {
  options.dataFolder = folder.path / "data";
  options.settingsFile = folder.path / "settings.json";
  options.seed = 1;
  options.now = Calendar::ToUtc(std::chrono::local_days(2026y / 1 / 7) + 9h);
  options.quietLog = true;
}

// The old run must end first, because quitting sets the time at which the next one starts. The
// settings are written before the driver is built from them.
void GameTest::Launch() {
  Quit();
  Files::Write(options.settingsFile, settings.Dump());
  game.emplace(options);
}

void GameTest::Quit() {
  if (!game) return;
  EXPECT_EQ(Log::ExceptionCount(), 0) << "exceptions caught by the frame loop";
  // Read before the driver goes, so that the next launch carries on from this run's time.
  options.now = Calendar::UtcNow();
  game.reset();
}

void GameTest::StorePreference(std::string_view key, const Json& value) {
  Quit();
  const Path file = options.dataFolder / "preferences.json";
  Json preferences = Json::Parse(Files::Read(file).value_or("{}"));
  preferences.Set(key, value);
  Files::Write(file, preferences.Dump());
}

// Checks before each step and once more after the last, so a condition met by the final step still
// counts, and a time of zero makes a single check.
bool GameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  for (auto left = std::lround(seconds * Driver::kStepsPerSecond); left > 0; --left) {
    if (condition()) return true;
    game->Step();
  }
  return condition();
}

void GameTest::Await(std::string_view what, const std::function<bool()>& condition, double seconds) {
  if (RunUntil(condition, seconds)) return;
  GameState state = game->State();
  state.board.reset();
  throw std::runtime_error(fmt::format("waited in vain for {}: {}", what, ToJson(state).Dump()));
}

void GameTest::AwaitScene(std::string_view name) {
  Await(name, [name] { return Scenes::Active().Name() == name && !IsOpen("Loading"); }, 90);
}

void GameTest::AwaitScreen(std::string_view name) {
  Await(name, [name] { return IsOpen(name); });
}

void GameTest::Click(std::string_view name) {
  // A control that pulses never quite stands still, so a pixel or two a frame counts as rest.
  constexpr int kRestingDrift = 2;
  constexpr int kRestingFrames = 3;
  std::optional<ControlState> before;
  int resting = 0;
  // Rest is measured between two sightings, so three resting frames take at least four sightings
  // in a row. A control that vanishes or jumps by more than two pixels starts the count again.
  Await(name, [&] {
    const auto now = FindControl(name);
    const bool rests =
        now && before && std::abs(now->x - before->x) + std::abs(now->y - before->y) <= kRestingDrift;
    resting = rests ? resting + 1 : 0;
    before = now;
    return resting >= kRestingFrames;
  });
  game->Click(name);
}

bool GameTest::IsOpen(std::string_view screen) { return std::ranges::count(OpenScreens(), screen) > 0; }

bool GameTest::Shows(std::string_view text) {
  return std::ranges::any_of(
      VisibleTexts(), [text](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

std::vector<std::string> GameTest::AnalyticsEvents() const {
  std::vector<std::string> names;
  for (const std::string& line :
       Split(Files::Read(options.dataFolder / "analytics.jsonl").value_or(""), '\n')) {
    // Splitting leaves an empty piece after the final line end, which is not an event.
    if (!line.empty()) names.push_back(Json::Parse(line)["name"].AsString());
  }
  return names;
}

}  // namespace pinfall
