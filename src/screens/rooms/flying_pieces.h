#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "game/config/bar_config_asset.h"

namespace pinfall {

// The puzzle pieces that fly from the build button into a model, in the colours of the bars.
class FlyingPieces : public Component {
 public:
  std::vector<Sprite> puzzleFx;
  // Its root has the `Image`.
  Template puzzleFxPrefab;
  Handle<SceneObject> puzzleFxPool;
  Handle<SceneObject> puzzleFxStartPos;
  std::shared_ptr<BarConfigAsset> barConfigAsset;

  // The ranges of a path's bend, in world units.
  Vec2 randomX{1, 2};
  Vec2 randomY{1, 2};
  float tweenDuration = 0.35f;
  // Between the pieces of one step.
  float tweenDelay = 0.1f;
  int fxAmount = 3;

  void DoPuzzleVfx(const SceneObject& target);

 private:
  Image& GetFx();
};

}  // namespace pinfall
