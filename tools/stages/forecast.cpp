#include "stages/forecast.h"

#include "puzzle/board/board_hole.h"

namespace pinfall::stages {
namespace {

// A little less than a bolt's shank, so that one that the piece merely touches does not stop it.
constexpr float kShank = 0.16f;
constexpr float kSwingStep = 5;
constexpr float kFallStep = 0.3f;
constexpr float kFallHorizon = 1.6f;
// A weight this near the vertical through its pivot hangs still.
constexpr float kPlumb = 0.04f;

}  // namespace

Forecast::Forecast(const BoardView& view, const BoardView::Piece& piece, int removedBolt) : piece(piece) {
  std::vector<Vec2> pins;
  std::vector<Vec2> obstacles;
  for (int i = 0; i < std::ssize(view.bolts); ++i) {
    if (i != removedBolt) (std::ranges::count(piece.pins, i) ? pins : obstacles).push_back(view.bolts[i].at);
  }
  if (pins.empty()) falls = !IsCaught(obstacles);
  if (pins.size() != 1) return;
  pivot = pins.front();
  swing = SwingAmong(obstacles);
}

bool Forecast::Covers(Vec2 hole) const {
  return !falls && Reaches(swing, hole, BoardHole::OVERLAP_CHECK_SIZE);
}

// It stays when it soon lands on bolts at both sides of its weight.
bool Forecast::IsCaught(const std::vector<Vec2>& obstacles) const {
  bool left = false;
  bool right = false;
  for (const Vec2 bolt : obstacles) {
    for (float drop = kFallStep; drop < kFallHorizon; drop += kFallStep) {
      if (piece.footprint.Reaches(bolt + Vec2{0, drop}, kShank))
        (bolt.x < piece.centerOfMass.x ? left : right) = true;
    }
  }
  return left && right;
}

float Forecast::SwingAmong(const std::vector<Vec2>& obstacles) const {
  const Vec2 arm = piece.centerOfMass - pivot;
  if (std::abs(arm.x) < kPlumb && arm.y < kPlumb) return 0;
  const float full = DeltaAngle(arm.Angle(), -90);
  const float steps = std::ceil(std::abs(full) / kSwingStep);
  for (float step = 1; step <= steps; ++step) {
    const auto stops = [&](Vec2 bolt) { return Reaches(full * step / steps, bolt, kShank); };
    if (std::ranges::any_of(obstacles, stops)) return full * (step - 1) / steps;
  }
  return full;
}

bool Forecast::Reaches(float angle, Vec2 point, float distance) const {
  return piece.footprint.Reaches(pivot + (point - pivot).Rotated(-angle), distance);
}

}  // namespace pinfall::stages
