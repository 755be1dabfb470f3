/*
 * Sends a burst of puzzle pieces along bent paths to a target and reuses them afterwards.
 * DoPuzzleVfx takes each piece from GetFx, which reuses or creates a child of the pool, and
 * switches it off when it lands.
 */
#include "screens/rooms/flying_pieces.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace pinfall {
namespace {

float Within(Vec2 range) { return Random::Effects().Range(range.x, range.y); }

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
  return choices.at(Random::Effects().Range(0, static_cast<int>(choices.size())));
}

}  // namespace

void FlyingPieces::DoPuzzleVfx(const SceneObject& target) {
  const Vec2 start = puzzleFxStartPos->Position();
  const Vec2 end = target.Position();
  for (int index = 0; index < fxAmount; ++index) {
    Image& piece = GetFx();
    piece.Object().SetPosition(start);
    // The bend lies halfway across, near the target's height. From x 0 to x 4, with a random part
    // of 1 to 2, its x is between 3 and 4.
    const Vec2 bend{(start.x + end.x) / 2 + Within(randomX), end.y + Within(randomY)};
    Tweens::Path(piece.Object(), {bend, end}, tweenDuration)
        .SetEase(Ease::Linear)
        .SetDelay(tweenDelay * static_cast<float>(index))
        .OnStart([&piece] { piece.SetEnabled(true); })
        .OnComplete([&piece] { piece.Object().SetActive(false); });
  }
}

// The piece is active but unseen until its turn, or the next call would take it for a spare.
Image& FlyingPieces::GetFx() {
  const bool hasSpare = puzzleFxPool->ChildCount() > 0 && !puzzleFxPool->Child(0).IsActive();
  SceneObject& object = hasSpare ? puzzleFxPool->Child(0) : Instantiate(puzzleFxPrefab, puzzleFxPool.Get());
  // Keeps the piece taken longest ago in front, so GetFx needs to look only at the first child.
  object.SetAsLastSibling();
  object.SetActive(true);
  object.SetLocalAngle(Within({0, 360}));

  auto& piece = object.Require<Image>();
  piece.SetEnabled(false);
  piece.sprite = AnyOf(puzzleFx);
  piece.color = AnyOf(barConfigAsset->barDefines).color;
  return piece;
}

}  // namespace pinfall
