#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/bench_game.h"
#include "engine/core/time.h"
#include "engine/physics/bare_world.h"

namespace pinfall {
namespace {

constexpr int kBoards[] = {15, 60, 240};
// Past the colliders' delayed start, and long enough for the swings to be under way.
constexpr double kSettling = 1;

BenchGame& BoardOf(int bars) {
  BenchGame& game = BenchGame::Kept(BenchGame::Start::Bench);
  game.LoadBoard(bars);
  game.HoldAwake();
  for (double waited = 0; waited < kSettling; waited += Time::kFixedStep) game.Step(Time::kFixedStep);
  return game;
}

void Frame(benchmark::State& state) {
  BenchGame& game = BoardOf(static_cast<int>(state.range(0)));
  for (auto _ : state) game.Step(Time::kFixedStep);
}

void PhysicsOnly(benchmark::State& state) {
  BoardOf(static_cast<int>(state.range(0)));
  BareWorld world;
  world.HoldAwake();
  for (auto _ : state) world.Step();
  // A label rather than counters: every row of a CSV report must carry the same counters.
  state.SetLabel(fmt::format("{} awake bodies, {} joints", world.AwakeBodyCount(), world.JointCount()));
}

void Load(benchmark::State& state) {
  BenchGame& game = BenchGame::Kept(BenchGame::Start::Bench);
  for (auto _ : state) {
    state.PauseTiming();
    game.ClearBoard();
    // As between two levels: a step lets physics forget the old board's colliders.
    game.Step(Time::kFixedStep);
    state.ResumeTiming();
    game.LoadBoard(static_cast<int>(state.range(0)));
  }
}

void Draw(benchmark::State& state, BenchGame::Start start) {
  BenchGame& game = BenchGame::Kept(start);
  for (auto _ : state) game.Draw();
}

void Register() {
  for (const auto& [name, run] :
       {std::pair{"frame", &Frame}, {"physics_only", &PhysicsOnly}, {"load", &Load}}) {
    benchmark::internal::Benchmark* benchmark = benchmark::RegisterBenchmark(name, run);
    for (const int bars : kBoards) benchmark->Arg(bars);
    benchmark->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("draw/level", Draw, BenchGame::Start::NewPlayer)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("draw/home", Draw, BenchGame::Start::ReturningPlayer)
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace
}  // namespace pinfall

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  pinfall::Register();
  benchmark::RunSpecifiedBenchmarks();
  pinfall::BenchGame::QuitKept();
  benchmark::Shutdown();
  return 0;
}
