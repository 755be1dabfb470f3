/*
 * Links a view to its handler, and passes the back key on to the view on top. Either side may
 * start a show or a hide; `selfHide` and the handler's status keep the calls between them from
 * going round.
 */
#include "framework/gui/gui_base.h"

#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/gui/gui_manager_base.h"

namespace pinfall {
namespace {

constexpr float kPortraitAspect = 0.5625f;

}  // namespace

bool GUIBase::Show(const GUIParameters& parameter) {
  if (!handler) return false;
  selfHide = false;
  onBackKeyAndroid.Add(this, &GUIBase::OnBackKeyAndroid);
  return handler->Show(parameter);
}

void GUIBase::Hide(const GUIParameters& parameter) {
  if (!handler) return;
  // Set before the handler is called, since its hide routine calls this method only while the flag
  // is false.
  selfHide = true;
  onBackKeyAndroid.Remove(this, &GUIBase::OnBackKeyAndroid);
  handler->Hide(parameter);
}

void GUIBase::Update() {
  if (!handler || !Input::KeyWentDown(KeyCode::Escape)) return;
  const GUIManagerBase* manager = GUIManagerBase::instance();
  if (manager && manager->IsGUIOnTop(handler->guiName)) onBackKeyAndroid.Raise();
}

void GUIBase::CheckScale() {
  Canvas* canvas = Object().GetInChildren<Canvas>();
  const Vec2 screen = Camera::View().Size();
  // 1920 by 1080 gives 1.78 and follows the height; 1080 by 2340 gives 0.46 and follows the width.
  if (isCheckScale && canvas) canvas->matchWidthOrHeight = screen.x / screen.y > kPortraitAspect ? 1 : 0;
}

void GUIBase::AddActionToAllButton(const Action& action) {
  for (Button* button : Object().GetAllInChildren<Button>(Include::Inactive))
    button->onClick.Add(this, action);
}

}  // namespace pinfall
