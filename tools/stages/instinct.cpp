/*
 * Plays a board by scoring the possible moves and making the best one that the board accepts. A
 * bolt's move is worth what taking it out does, plus how good the hole is for parking, plus how
 * many holes stay open; a random whim and a penalty for repetition come on top. The board is read
 * afresh after each move, and a new low in the work left clears the penalties and the count of
 * fruitless moves.
 */
#include "stages/instinct.h"

#include "puzzle/board/board_hole.h"
#include "stages/forecast.h"

namespace pinfall::stages {
namespace {

// A piece this near to a bolt's centre leans on it.
constexpr float kTouch = 0.25f;
constexpr int kMostFruitlessMoves = 7;

// What things are worth, where taking a pin out of a piece that has one more is about 1.
constexpr float kFall = 2.5f;
constexpr float kShift = 0.7f;
constexpr float kChain = 1;
constexpr float kIdleMove = -2;
constexpr float kRepetition = -2;
constexpr float kPinning = -1.6f;
constexpr float kPieceOverhead = -0.2f;
constexpr float kHeight = 0.04f;
// Scales the whim: of two options, one worth 0.55 more wins about 2.7 times as often as the other.
constexpr float kWhim = 0.55f;
// By the number of holes that the move leaves open.
constexpr std::array kOpenHoles = {-5.0f, 0.0f, 1.8f, 2.8f, 3.3f, 3.6f};

bool Covers(const BoardView::Piece& piece, Vec2 hole) {
  return piece.footprint.Reaches(hole, BoardHole::OVERLAP_CHECK_SIZE);
}

// What taking a bolt out does, wherever it goes.
struct Removal {
  float worth = 0;
  std::vector<Vec2> openHoles;

  Removal(const BoardView& view, int index) {
    const BoardView::Bolt& bolt = view.bolts[index];
    // The bolt's own place opens too, and blocked holes are listed as well, since the piece over
    // one may move away.
    openHoles = {bolt.at};
    for (const BoardView::Hole& hole : view.holes) openHoles.push_back(hole.at);
    if (bolt.holdsChain) worth += kChain;

    for (const BoardView::Piece& piece : view.pieces) {
      if (!piece.footprint.Reaches(bolt.at, kTouch)) {
        std::erase_if(openHoles, [&](Vec2 hole) { return Covers(piece, hole); });
        continue;
      }
      const Forecast forecast(view, piece, index);
      std::erase_if(openHoles, [&](Vec2 hole) { return forecast.Covers(hole); });
      // The fewer pins, the more it brings: 0.5 for one of three, 0.67 for one of two, 1 for the
      // last.
      if (std::ranges::count(piece.pins, index)) worth += 2.0f / static_cast<float>(piece.pins.size() + 1);
      if (forecast.Moves() || piece.pins.empty()) worth += forecast.Falls() ? kFall : kShift;
    }
    // Every gain above is positive, so zero means that nothing was loosened.
    if (worth == 0) worth = kIdleMove;
  }
};

// A bolt is best parked high, with nothing above that could land on it.
float ParkingWorth(const BoardView& view, Vec2 hole) {
  float worth = kHeight * hole.y;
  for (const BoardView::Piece& piece : view.pieces) {
    if (Covers(piece, hole)) {
      // A bolt put through a piece pins it: -1.6 where that piece has one pin or none, -0.8 where
      // two or more hold it already.
      worth += kPinning * (piece.pins.size() < 2 ? 1 : 0.5f);
    } else if (piece.centerOfMass.y > hole.y) {
      const auto [left, right] = std::ranges::minmax(piece.footprint.Edge(), {}, &Vec2::x);
      if (hole.x > left.x - kTouch && hole.x < right.x + kTouch) worth += kPieceOverhead;
    }
  }
  return worth;
}

// Five or more count alike, as 3.6.
float OpenHolesWorth(std::size_t count) { return kOpenHoles[std::min(count, kOpenHoles.size() - 1)]; }

}  // namespace

void Instinct::Play(Player& player, float seconds,
                    const std::function<void(const Move&, const BoardView&)>& onMove, std::string opening) {
  BoardView view = BoardView::Read();
  float leastWork = view.WorkLeft();
  for (int fruitless = 0;
       !view.pieces.empty() && fruitless < kMostFruitlessMoves && player.Seconds() < seconds;) {
    std::vector<Option> options = Options(view);
    // Until the first move is made, only those of the opening remain; if none can be made, the
    // play ends.
    std::erase_if(options,
                  [&](const Option& option) { return !opening.empty() && option.move.id != opening; });
    for (Option& option : options)
      option.worth += Whim() + kRepetition * static_cast<float>(timesMoved[option.move.id]);
    std::ranges::sort(options, std::greater(), &Option::worth);
    // A refused move taps nothing, so the next best can be tried right after it.
    const auto made =
        std::ranges::find_if(options, [&](const Option& option) { return player.Make(option.move); });
    if (made == options.end()) return;

    opening.clear();
    view = BoardView::Read();
    if (onMove) onMove(made->move, view);
    ++timesMoved[made->move.id];
    ++fruitless;
    if (view.WorkLeft() >= leastWork) continue;
    leastWork = view.WorkLeft();
    fruitless = 0;
    timesMoved.clear();
  }
}

std::vector<Instinct::Option> Instinct::Options(const BoardView& view) const {
  std::vector<Option> options;
  std::vector<BoardView::Hole> holes = view.holes;
  std::erase_if(holes, std::mem_fn(&BoardView::Hole::isBlocked));
  std::vector<float> parking;
  for (const BoardView::Hole& hole : holes) parking.push_back(ParkingWorth(view, hole.at));

  for (int i = 0; i < std::ssize(view.bolts); ++i) {
    if (view.bolts[i].isLocked) continue;
    const Removal removal(view, i);
    for (std::size_t j = 0; j < holes.size(); ++j) {
      // The hole that takes the bolt closes again: with three open and the target among them, two
      // are left. A target that a piece would cover is not in the list and takes nothing off.
      const std::size_t open = removal.openHoles.size() - std::ranges::count(removal.openHoles, holes[j].at);
      options.push_back({{view.bolts[i].id, holes[j].at}, removal.worth + parking[j] + OpenHolesWorth(open)});
    }
  }
  for (const BoardView::Turbine& turbine : view.turbines) {
    // Two pins hold a piece fast, turbine or not.
    const bool canMove = view.pieces[turbine.piece].pins.size() < 2;
    if (canMove)
      options.push_back({{turbine.id}, (turbine.isOn ? 0 : kShift) + OpenHolesWorth(holes.size())});
  }
  return options;
}

// Added to each worth, this noise makes the best of them a weighted draw.
float Instinct::Whim() { return -kWhim * std::log(-std::log(random.Range(1e-6f, 1 - 1e-6f))); }

}  // namespace pinfall::stages
