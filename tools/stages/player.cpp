/*
 * Plays the loaded board through two functions, one that advances a frame and one that taps. A
 * move is looked up by id, checked against what its taps would hit, tapped, and followed by a wait
 * until the board is still. Stillness is judged by comparing landmarks from one glance to the
 * next.
 */
#include "stages/player.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/base_gameplay.h"
#include "puzzle/board/board_tap.h"
#include "puzzle/mechanics/bomb_mechanic.h"
#include "stages/board_view.h"

namespace pinfall::stages {
namespace {

// A whole number of frames and of physics steps, so that a glance sees the same at any phase of the two.
constexpr float kGlance = 0.1f;
// Longer than the pause between two bolts of a blast.
constexpr int kCalmGlances = 3;
// Gives up on a restless board after 4.5 seconds.
constexpr int kMostGlances = 45;
constexpr float kFirstLook = 1;
constexpr float kLongestIntroduction = 20;
constexpr float kLongestFall = 3;

}  // namespace

Player::Player(Hands hands, Pace pace) : hands(std::move(hands)), pace(pace), startTime(Time::Now()) {
  bars = Handles(Scenes::FindAll<Bar>());
  for (ILevelObject* object : Scenes::FindAll<ILevelObject>()) {
    if (!dynamic_cast<Bar*>(object) && !object->xmlObjectId.empty()) others.emplace_back(object);
  }
  while (!BaseGameplay::baseInstance->AcceptsTaps() && !IsBoardEmpty() && Seconds() < kLongestIntroduction)
    Wait(kGlance);
  Wait(kFirstLook);
  Settle();
}

bool Player::Make(const Move& move) {
  Wait(pace.thought);
  const auto target = std::ranges::find_if(others, [&move](const auto& object) {
    return object && object->Object().IsActive() && object->xmlObjectId == move.id;
  });
  if (target == others.end()) return false;
  // Read after the wait, as the object may have moved meanwhile.
  const Vec2 from = (*target)->Object().Position();
  // Both points are examined before the first tap, so a refused move leaves no bolt half moved.
  // What counts is what a tap there would hit, so another bolt found in the target's place refuses
  // the move.
  const BoardTap first = BoardTap::At(from);
  if (move.hole) {
    const BoardTap second = BoardTap::At(*move.hole);
    if (first.turbine || first.bolt != target->Get() || first.bolt->IsLocked()) return false;
    if (second.turbine || second.bolt || !second.hole || second.hole->CheckIfCollidingWithBars())
      return false;
  } else if (first.turbine != target->Get() && first.bolt != target->Get()) {
    return false;
  }

  hands.tap(from);
  if (move.hole) {
    Wait(pace.reach);
    hands.tap(*move.hole);
  }
  Settle();
  return true;
}

std::size_t Player::Follow(const Solution& solution) {
  std::size_t made = 0;
  while (made < solution.size() && !IsBoardEmpty() && Make(solution[made])) ++made;
  return made;
}

bool Player::HasWon() {
  const auto isOnItsWay = [](const auto& bar) { return bar && bar->screwed && BoardView::IsLeaving(*bar); };
  // Only bars already leaving are waited for. If the rest are still screwed and none is leaving,
  // the answer is false at once.
  for (float waited = 0; waited < kLongestFall && std::ranges::any_of(bars, isOnItsWay); waited += kGlance)
    Wait(kGlance);
  return std::ranges::none_of(bars, [](const auto& bar) { return bar && bar->screwed; });
}

float Player::Seconds() const { return static_cast<float>(Time::Now() - startTime); }

void Player::Wait(float seconds) {
  // A glance of 0.1 seconds is 6 frames.
  for (long frames = std::lround(seconds * Hands::kFramesPerSecond); frames > 0; --frames) hands.step();
}

void Player::Settle() {
  std::vector<Vec2> before = Landmarks();
  const auto isNear = [this](Vec2 a, Vec2 b) { return Distance(a, b) < pace.drift; };
  for (int glances = 0, calm = 0; calm < kCalmGlances && glances < kMostGlances && !IsBoardEmpty();
       ++glances) {
    Wait(kGlance);
    std::vector<Vec2> now = Landmarks();
    // Lists of different length are never equal, so an object that appears or vanishes starts the
    // calm over.
    calm = std::ranges::equal(before, now, isNear) ? calm + 1 : 0;
    before = std::move(now);
  }
}

std::vector<Vec2> Player::Landmarks() const {
  std::vector<Vec2> points;
  // A bomb counts a bar only when it is quite gone.
  bool hasBomb = false;
  for (const ILevelObject& object : Alive(others)) {
    if (!object.Object().IsActive()) continue;
    const auto* bolt = dynamic_cast<const Bolt*>(&object);
    hasBomb |= bolt && bolt->Bomb;
    if (!dynamic_cast<const Turbine*>(&object)) points.push_back(object.Object().Position());
  }
  // Bombs decide which bars matter, so the other objects must be gone through first. Without a
  // bomb, a bar that is leaving no longer holds up the next move.
  for (const Bar& bar : Alive(bars)) {
    if (hasBomb ? !bar.screwed : BoardView::IsLeaving(bar)) continue;
    // Two points on the bar show a turn that its centre alone would hide.
    for (const float side : {-2.0f, 2.0f}) points.push_back(bar.Object().ToWorld({side, 0}));
  }
  return points;
}

bool Player::IsBoardEmpty() const {
  // Bars that are gone count as well, and a board without bars is empty.
  return std::ranges::all_of(bars, [](const auto& bar) { return !bar || BoardView::IsLeaving(*bar); });
}

}  // namespace pinfall::stages
