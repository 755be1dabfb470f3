#include "screens/kit/kit.h"
#include "screens/popups/booster_tutorial.h"
#include "screens/screen_templates.h"

namespace pinfall {
namespace {

void Build(SceneObject& root) {
  const PopupParts popup = AddPopup(root, {.title = "BOOSTER", .size = {920, 1200}, .hue = Hue::Violet});
  BoosterTutorial& view = root.Add<BoosterTutorial>();
  view.title = popup.title;
  popup.close->onClick.Add(&view, &BoosterTutorial::OnOKBtnClicked);

  view.videoImage = AddImage(popup.frame, "Video", Sprite(), {{0, 210}, {760, 560}});
  view.videoPlayer = root.Add<FramePlayer>();
  view.videoPlayer->screen = view.videoImage;

  AddSunburst(popup.frame, {-280, -200}, 240);
  view.icon = AddIcon(popup.frame, "Icon", "", {-280, -200}, 160);
  view.description = AddText(popup.frame, "Description", "", Aligned(BodyText(44), HorizontalAlign::Left),
                             {{115, -200}, {550, 200}});
  AddTextButton(popup.frame, "OK", "OK", Hue::Green, {{0, -420}})
      .onClick.Add(&view, &BoosterTutorial::OnOKBtnClicked);
}

}  // namespace

Template BoosterTutorialTemplate() { return {"BoosterTutorial", Build}; }

}  // namespace pinfall
