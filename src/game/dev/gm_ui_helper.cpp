/*
 * Sets the alpha of the listed objects that are still alive to 0 at start, adding a canvas group
 * where one is missing.
 */
#include "game/dev/gm_ui_helper.h"

#include "engine/ui/canvas.h"
#include "game/dev/dev_tool.h"

namespace pinfall {

void GMUIHelper::Start() {
  if (!DevTool::HideGameplayUI()) return;
  for (SceneObject& object : Alive(uiObjects)) {
    auto& group = object.GetOrAdd<CanvasGroup>();
    group.alpha = 0;
  }
}

}  // namespace pinfall
