/*
 * Searches for a solution by playing the stage in the real game, on a fresh workbench for each
 * game. A line of moves is replayed, extended by instinct and kept if it leaves no more work than
 * the current one; the next attempt steps back from there. A line that wins must then pass every
 * trial, and is cut at the move where it first fails. The best line is shared: IsWonOften improves
 * it, Solve starts from it, and its outcome tells what stood in the way.
 */
#include "stages/solver.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "puzzle/board/bar.h"
#include "stages/checks.h"
#include "stages/diagram.h"
#include "stages/instinct.h"
#include "stages/workbench.h"

namespace pinfall::stages {
namespace {

// Room for the game's own waits, which the workbench lacks.
constexpr float kTimeMargin = 3;
constexpr int kAttemptsBeforeRestart = 14;
// A chain may sag a little as it takes the weight.
constexpr float kRestTolerance = 0.03f;
constexpr float kChainedRestTolerance = 0.15f;

// Boards that were built before change the order in which physics meets its bodies, and so its rounding.
struct Trial {
  Pace pace;
  int earlierBoards;
  float seconds;
};
// Slow play may use the whole countdown, the other paces two thirds of it. The first trial that
// fails ends the test.
constexpr std::array kTrials = {
    Trial{kBriskPace, 1, Solver::kTimeAllowed},  Trial{kSlowPace, 0, Player::kCountdown},
    Trial{kSteadyPace, 2, Solver::kTimeAllowed}, Trial{kSlowPace, 3, Player::kCountdown},
    Trial{kSteadyPace, 1, Solver::kTimeAllowed}, Trial{kSteadyPace, 0, Solver::kTimeAllowed}};

// Only the last board loaded is played; the earlier ones are there for their effect on the
// physics.
Player Start(Workbench& bench, const std::string& diagram, Pace pace, int earlierBoards = 0) {
  for (int i = 0; i < earlierBoards; ++i) {
    bench.Load(diagram);
    const Player atRest(bench.GetHands(), pace);
    bench.Step();
  }
  bench.Load(diagram);
  return Player(bench.GetHands(), pace);
}

std::string DescribeEnd(const BoardView& view, const Player& player) {
  std::vector<std::string> pieces, locks;
  for (const auto& piece : view.pieces) pieces.push_back(Describe(piece.centerOfMass));
  for (const auto& bolt : view.bolts) {
    if (bolt.isLocked) locks.push_back(Describe(bolt.at));
  }
  return fmt::format("after {:.0f} s, {} pieces were left ({}){}{}", player.Seconds(), pieces.size(),
                     fmt::join(pieces, " "), locks.empty() ? "" : "; still locked: ", fmt::join(locks, " "));
}

}  // namespace

Solver::Solver(const Design& stage, std::uint64_t seed) : diagram(ToDiagram(stage)), random(seed) {
  Workbench bench;
  const std::optional<XmlTutorialData> tutorial = bench.Load(diagram);
  if (!tutorial) return;
  focus = tutorial->focusObjectId;
  // If no unlocked bolt has this id, the tap needs no hole and counts as a whole move. The board
  // must be read while the bench still holds it.
  focusIsOnlyTapped = std::ranges::none_of(
      BoardView::Read().bolts, [this](const auto& bolt) { return bolt.id == focus && !bolt.isLocked; });
}

std::optional<Vec2> Solver::FindRestlessPiece() const {
  Workbench bench;
  bench.Load(diagram);
  std::vector<std::pair<Handle<Bar>, Affine>> poses;
  for (Bar* bar : Scenes::FindAll<Bar>()) poses.emplace_back(bar, bar->Object().WorldMatrix());
  const float tolerance = Scenes::Find<Chain>() ? kChainedRestTolerance : kRestTolerance;
  const Player atRest(bench.GetHands(), kSlowPace);
  for (const auto& [bar, pose] : poses) {
    // Two points to either side of the origin show a turn as well as a shift; the origin alone
    // would miss a piece that spins in place.
    for (const Vec2 point : {Vec2{-1, 0}, Vec2{1, 0}}) {
      if (bar && Distance(bar->Object().ToWorld(point), pose.Point(point)) > tolerance) return pose.origin;
    }
  }
  return std::nullopt;
}

bool Solver::IsWonOften(int wins, int games) {
  // Stops as soon as the games left cannot bring the wins still needed. For 2 wins in 3 games, two
  // losses leave one game for two wins, and the answer is no.
  for (; wins > 0 && games >= wins; --games) {
    Line line = Extend({});
    wins -= line.wins;
    if (line.WorkLeft() < best.WorkLeft() || (line.wins && line.moves.size() < best.moves.size()))
      best = std::move(line);
  }
  return wins == 0;
}

// Keeps the line that got furthest, and tries other endings for it.
std::optional<Solution> Solver::Solve(int attempts) {
  Line current = best;
  // A winning line is still tested when the attempts have run out.
  for (int stale = 0; attempts > 0 || current.wins; --attempts) {
    if (current.wins) {
      const std::optional<std::size_t> weak = FirstWeakMove(current.moves);
      if (!weak) return current.moves;
      best.outcome = fmt::format("it was won, but move {} of {} hangs on luck", *weak, current.moves.size());
      // No work left makes this the line to beat, so a later one that merely gets far does not
      // replace the message.
      best.work = {0};
      current.Cut(*weak);
    }
    if (++stale > kAttemptsBeforeRestart) current = {};

    // Short steps back are the likelier.
    Line start = current;
    const float share = random.Value();
    // Squaring favours small steps: of 10 moves, a share of 0.5 takes back 3 and 0.9 takes back 9.
    // The limit in the next line matters for an empty line, where one step back would wrap below
    // zero.
    const auto back = 1 + static_cast<std::size_t>(share * share * static_cast<float>(start.moves.size()));
    start.Cut(start.moves.size() - std::min(back, start.moves.size()));
    Line line = Extend(std::move(start));
    if (line.WorkLeft() < best.WorkLeft()) best = line;
    // A win does not clear the count, so a line whose wins keep failing the trials is given up in
    // the end.
    if (current.moves.empty() || (line.WorkLeft() < current.WorkLeft() && !line.wins)) stale = 0;
    // Equal work is accepted too, which lets the search drift to other moves on a plateau.
    if (line.WorkLeft() <= current.WorkLeft()) current = std::move(line);
  }
  return std::nullopt;
}

float Solver::SecondsFor(const Solution& solution) const {
  Workbench bench;
  Player player = Start(bench, diagram, kSteadyPace);
  player.Follow(solution);
  // The answer is not needed, but it is asked for before the clock is read, as in the other games.
  player.HasWon();
  return player.Seconds();
}

int Solver::RandomLosses(int games) {
  int losses = 0;
  for (int game = 0; game < games; ++game) {
    Workbench bench;
    Player player = Start(bench, diagram, kBriskPace);
    while (player.Seconds() < Player::kCountdown) {
      const BoardView view = BoardView::Read();
      const std::vector<Move> moves = view.LegalMoves();
      if (view.pieces.empty() || moves.empty()) break;
      // A step after a move that could not be made lets time go on, so the loop comes to its end.
      if (!player.Make(moves[random.Range(0, static_cast<int>(moves.size()))])) bench.Step();
    }
    losses += !player.HasWon();
  }
  return losses;
}

void Solver::Line::Cut(std::size_t length) {
  moves.resize(length);
  work.resize(length);
  wins = false;
}

Solver::Line Solver::Extend(Line line) {
  Workbench bench;
  Player player = Start(bench, diagram, kSteadyPace);
  // A focus that is only tapped becomes the first move, without a hole. Otherwise an empty line
  // hands the focus to the instinct below.
  if (line.moves.empty() && focusIsOnlyTapped) line = {{{focus}}, {BoardView::Read().WorkLeft()}};
  // Follow may stop early; moves it did not make are dropped before new ones are noted.
  line.Cut(player.Follow(line.moves));
  const auto note = [&line](const Move& move, const BoardView& view) {
    line.moves.push_back(move);
    line.work.push_back(view.WorkLeft());
  };
  Instinct(random).Play(player, kTimeAllowed - kTimeMargin, note, line.moves.empty() ? focus : "");
  line.wins = player.HasWon() && player.Seconds() <= kTimeAllowed - kTimeMargin;
  line.outcome = DescribeEnd(BoardView::Read(), player);
  // Moves that led nowhere are not worth replaying.
  if (!line.wins && !line.work.empty()) line.Cut(std::ranges::min_element(line.work) - line.work.begin() + 1);
  return line;
}

std::optional<std::size_t> Solver::FirstWeakMove(const Solution& solution) const {
  for (const auto& [pace, earlierBoards, seconds] : kTrials) {
    Workbench bench;
    Player player = Start(bench, diagram, pace, earlierBoards);
    const std::size_t made = player.Follow(solution);
    // The result is how many moves were made, and Solve keeps that many. It equals the full length
    // when all were made but the win came late or not at all.
    if (!player.HasWon() || player.Seconds() > seconds - kTimeMargin) return made;
  }
  return std::nullopt;
}

}  // namespace pinfall::stages
