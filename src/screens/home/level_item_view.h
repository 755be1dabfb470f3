#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/config/progression_config_asset.h"

namespace pinfall {

struct LevelData {
  int level = 0;
};

// One stop on the level road.
class LevelItemView : public Component {
 public:
  // The states of `visualState`.
  enum Look { Passed, Current, Future };

  // After each refresh.
  Event<LevelItemView&> OnCellRefresh;

  Handle<Text> levelText;
  // The link to the cell before.
  Handle<Image> line;
  // Marks a level that is passed.
  Handle<Image> fillImage;
  Handle<VisualStateSwitcher> visualState;
  Handle<SceneObject> giftGO;
  std::shared_ptr<ProgressionConfigAsset> progressionConfigAsset;

  const LevelData& Data() const { return levelData; }
  void SetData(LevelData data);
  void RefreshCellView();
  void SetActiveFill(bool active) { line->Object().SetActive(active); }

 private:
  LevelData levelData;
};

// A cell whose link reaches back to `previous`, which is measured from its middle. The link passes under
// both cells only when the earlier one is the later sibling.
Template LevelItemTemplate(Vec2 previous = {0, -220});

}  // namespace pinfall
