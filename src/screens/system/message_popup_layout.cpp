/*
 * Builds the notice and hands its title and text to MessagePopup, which fills them when shown. The
 * corner button is left out, so the player closes it with OK, which leads to Hide and its
 * callback.
 */
#include "screens/kit/kit.h"
#include "screens/screen_templates.h"
#include "screens/system/message_popup.h"

namespace pinfall {
namespace {

void Build(SceneObject& root) {
  const PopupParts popup = AddPopup(root, {.title = "NOTICE", .size = {900, 740}, .closeButton = false});
  MessagePopup& view = root.Add<MessagePopup>();
  view.title = popup.title;
  view.description = AddText(popup.frame, "Description", "", BodyText(54), {{0, 80}, {740, 340}});
  AddTextButton(popup.frame, "Close", "OK", Hue::Green, {{0, -200}})
      .onClick.Add(&view, &MessagePopup::OnOKBtnClicked);
}

}  // namespace

Template MessagePopupTemplate() { return {"MessagePopup", Build}; }

}  // namespace pinfall
