/*
 * Builds the offline popup and hands its parts to NoInternetConnectionPopup. The panel is the
 * whole frame, so a shake takes the picture, text and buttons with it.
 */
#include "screens/kit/kit.h"
#include "screens/screen_templates.h"
#include "screens/system/no_internet_connection_popup.h"

namespace pinfall {
namespace {

void Build(SceneObject& root) {
  const PopupParts popup = AddPopup(root, {.title = "OFFLINE", .size = {940, 940}, .hue = Hue::Orange});
  auto& view = root.Add<NoInternetConnectionPopup>();
  view.title = popup.title;
  view.panel = popup.frame;
  AddSunburst(popup.frame, {0, 185}, 400, Palette::kOrange.WithAlpha(0.5f));
  AddBob(AddIcon(popup.frame, "Picture", "icons/no_internet", {0, 185}, 280).Object(), 8);
  view.message = AddText(popup.frame, "Message", "", BodyText(), {{0, -100}, {760, 190}});

  // Retry sends nothing itself: like the close button it calls OnClose, which looks again at
  // whether the game is offline.
  AddTextButton(popup.frame, "Retry", "TRY AGAIN", Hue::Green, {{0, -300}})
      .onClick.Add(&view, &NoInternetConnectionPopup::OnClose);
  popup.close->onClick.Add(&view, &NoInternetConnectionPopup::OnClose);
}

}  // namespace

Template NoInternetConnectionPopupTemplate() { return {"NoInternetConnectionPopup", Build}; }

}  // namespace pinfall
