/*
 * Builds the booster popup and wires its widgets to the view. The clips are put together here from
 * numbered frames and stored under booster ids, which PlayClipOf later searches. Both the close
 * button and OK lead to the same handler.
 */
#include <fmt/core.h>

#include "game/config/booster_config_asset.h"
#include "screens/kit/kit.h"
#include "screens/popups/booster_tutorial.h"
#include "screens/screen_templates.h"

namespace pinfall {
namespace {

constexpr float kClipFramesPerSecond = 3;

// Frames "clips/<name>_1" to "clips/<name>_<count>".
FrameClip Clip(std::string_view name, int count) {
  FrameClip clip{.framesPerSecond = kClipFramesPerSecond};
  // Counts from 1 and includes `count`: "undo" with 6 gives clips/undo_1 to clips/undo_6, two
  // seconds at 3 frames per second.
  for (int frame = 1; frame <= count; ++frame)
    clip.frames.emplace_back(fmt::format("clips/{}_{}", name, frame));
  return clip;
}

void Build(SceneObject& root) {
  const PopupParts popup = AddPopup(root, {.title = "BOOSTER", .size = {920, 1200}, .hue = Hue::Violet});
  BoosterTutorial& view = root.Add<BoosterTutorial>();
  view.title = popup.title;
  popup.close->onClick.Add(&view, &BoosterTutorial::OnOKBtnClicked);

  view.videoImage = AddImage(popup.frame, "Video", Sprite(), {{0, 210}, {760, 560}});
  // Sits on the root, not on the picture, so hiding the picture does not switch off the player's
  // own object.
  view.videoPlayer = root.Add<FramePlayer>();
  view.videoPlayer->screen = view.videoImage;
  view.videoInfos = {{std::string(BoosterConfig::UNDO), Clip("undo", 6)},
                     {std::string(BoosterConfig::RETRY), Clip("retry", 6)},
                     {std::string(BoosterConfig::UNSCREW), Clip("unscrew", 7)},
                     {std::string(BoosterConfig::HAMMER), Clip("hammer", 7)}};

  AddSunburst(popup.frame, {-280, -200}, 240);
  view.icon = AddIcon(popup.frame, "Icon", "", {-280, -200}, 160);
  // The descriptions break their own lines.
  TextStyle descriptionStyle = Aligned(BodyText(44), HorizontalAlign::Left);
  descriptionStyle.wrap = false;
  // With wrapping off, a line too long for the 580 wide box has to shrink instead.
  descriptionStyle.shrinkToFit = true;
  view.description = AddText(popup.frame, "Description", "", descriptionStyle, {{125, -200}, {580, 200}});
  AddTextButton(popup.frame, "OK", "OK", Hue::Green, {{0, -420}})
      .onClick.Add(&view, &BoosterTutorial::OnOKBtnClicked);
}

}  // namespace

Template BoosterTutorialTemplate() { return {"BoosterTutorial", Build}; }

}  // namespace pinfall
