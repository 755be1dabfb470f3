/*
 * Lays out the screen that celebrates a finished room, with a chest above a row of booster tiles.
 * Build registers each tile in the popup's views under its booster type. Show later picks the
 * tiles to display and writes their amounts, so they start without text.
 */
#include "screens/kit/kit.h"
#include "screens/rooms/build_complete_reward_popup.h"
#include "screens/screen_templates.h"

namespace pinfall {
namespace {

constexpr float kTileStagger = 0.15f;

void Build(SceneObject& root) {
  SceneObject& body = AddDimmedScreen(root);
  auto& view = root.Add<BuildCompleteRewardPopup>();
  AddSunburst(body, {0, 190}, 1000);
  AddRibbon(body, "ROOM COMPLETE!", {0, 560});
  AddBob(AddIcon(body, "Chest", "icons/chest_open", {0, 220}, 380).Object());
  AddSparkles(body, {0, 220}, {640, 420});

  SceneObject& row = AddRow(body, "Rewards", 36, {{0, -170}});
  for (const auto& [type, icon] : {std::pair{BoostType::Undo, "icons/booster_undo"},
                                   {BoostType::Unscrew, "icons/booster_unscrew"},
                                   {BoostType::Replay, "icons/booster_retry"}}) {
    const IconLabelled tile = AddRewardTile(row, "Reward", icon, "", {.size = {270, 310}});
    view.views.push_back({type, tile.text, tile.object});
    // The new tile is already counted here, so the first one waits 0.15 and the third 0.45.
    AddPopIn(tile.object, kTileStagger * static_cast<float>(view.views.size()));
  }

  AddTextButton(body, "Close", "COLLECT", Hue::Green, {{0, -480}})
      .onClick.Add(&view, &BuildCompleteRewardPopup::Close);
  AddConfetti(body);
}

}  // namespace

Template BuildCompleteRewardPopupTemplate() { return {"BuildCompleteRewardPopup", Build}; }

}  // namespace pinfall
