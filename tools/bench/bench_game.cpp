/*
 * Runs the real game in a temporary folder for the benchmarks. The constructor prepares the
 * folder, starts the app and steps it until the wanted scene is ready. After that, callers load
 * boards, step frames or draw. All stepping goes through Step, which settles the thread pool
 * before it advances the engine.
 */
#include "bench/bench_game.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "bench/bench_board.h"
#include "drive/game_state.h"
#include "engine/core/json.h"
#include "engine/physics/rigidbody.h"
#include "engine/routines/thread_pool.h"
#include "engine/scene/scenes.h"
#include "game/services/game_service.h"
#include "puzzle/tools/xml_game_manager.h"

namespace pinfall {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kLongestStartUp = 120;
constexpr std::chrono::seconds kPatiencePerTask{2};
constexpr int kShotWidth = 540;
constexpr int kShotHeight = 960;

std::unique_ptr<BenchGame> kept;

std::string BoardFile(int bars) { return fmt::format("board-{}.xml", bars); }

// mkdtemp replaces the X's in place, so the pattern has to be a writable string, and it then holds
// the folder's real name.
std::string MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pinfall-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the bench");
  return pattern;
}

}  // namespace

BenchGame::BenchGame(Start start) : folder(MakeFolder()), start(start) {
  // Levels are read from the working folder, so LoadBoard can supply its own files under _levels.
  std::filesystem::current_path(folder);
  // Has to be on disk before GameApp is made. The value is itself JSON, stored as a string inside
  // the preferences.
  if (start == Start::ReturningPlayer) {
    const Json preferences = Json::Object{{"USER_DATA_PREF", Json(R"({"isNewUser": false})")}};
    Files::Write(Path(folder) / "data" / "preferences.json", preferences.Dump());
  }
  app = std::make_unique<GameApp>(Options(start));
  Step(kFrame);
  switch (start) {
    case Start::Bench: {
      RunUntil("bench");
      const auto managers = Scenes::FindAll<XmlGameManager>();
      if (managers.empty()) throw std::runtime_error("the bench has no player");
      bench = managers.front();
      break;
    }
    case Start::NewPlayer:
      RunUntil(std::string(kGameScene));
      break;
    case Start::ReturningPlayer:
      RunUntil(std::string(kHomeScene));
      break;
  }
}

// The app's data lies in the folder, so the window and the app go first. A failed removal is
// ignored, because a destructor must not throw.
BenchGame::~BenchGame() {
  window.reset();
  app.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

BenchGame& BenchGame::Kept(Start start) {
  if (!kept || kept->start != start) {
    // Quits the old game before making the new one. Assigning directly would construct the second
    // while the first still existed.
    kept.reset();
    kept = std::make_unique<BenchGame>(start);
  }
  return *kept;
}

void BenchGame::QuitKept() { kept.reset(); }

// Reads folder, so it can be called only once that member is set. The fixed seed keeps runs
// comparable.
LaunchOptions BenchGame::Options(Start start) {
  LaunchOptions options;
  options.dataFolder = Path(folder) / "data";
  options.seed = 1;
  options.quietLog = true;
  if (start == Start::Bench) options.scene = "bench";
  return options;
}

void BenchGame::Step(double seconds) {
  ThreadPool::Settle(kPatiencePerTask);
  app->engine.Step(seconds);
}

void BenchGame::RunUntil(const std::string& scene) {
  const auto arrived = [&scene] {
    const GameState state = GameState::Read();
    return state.scene == scene && std::ranges::count(state.screens, "Loading") == 0;
  };
  // Counts game time, not real time: at 1/60 s a step, it gives up after about 7200 frames.
  for (double waited = 0; !arrived(); waited += kFrame) {
    if (waited > kLongestStartUp) throw std::runtime_error("the game never reached " + scene);
    Step(kFrame);
  }
  // Lets the screens finish their entrances.
  for (int frame = 0; frame < 120; ++frame) Step(kFrame);
}

void BenchGame::Draw() {
  // Made at the first draw, so benchmarks that only step don't pay for a window.
  if (!window) {
    window = std::make_unique<Window>(
        WindowOptions{.width = kShotWidth, .height = kShotHeight, .offscreen = true});
  }
  window->Draw();
}

// Needs a game made with Start::Bench, since bench stays null for the other starts.
void BenchGame::LoadBoard(int bars) {
  const Path file = Path(folder) / "_levels" / BoardFile(bars);
  // Each size is written once per folder, so later loads of it time the reading and building but
  // not the writing.
  if (!std::filesystem::exists(file)) Files::Write(file, BenchBoard(bars));
  bench->ipFileName->SetValue(BoardFile(bars));
  bench->LoadLevel();
  // A failed load shows only as text in the bench's log, so any text there is turned into an
  // exception.
  if (!bench->txtLog->text.empty()) throw std::runtime_error("the board failed: " + bench->txtLog->text);
}

void BenchGame::ClearBoard() { bench->Clear(); }

// Reaches only the bars that exist now, so it has to be called again after each LoadBoard.
void BenchGame::HoldAwake() {
  for (const Bar* bar : Scenes::FindAll<Bar>()) {
    bar->physicBody->SetSleepingAllowed(false);
    bar->physicBody->WakeUp();
  }
}

}  // namespace pinfall
