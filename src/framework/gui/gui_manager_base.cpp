/*
 * Finds screens by their index in `listHandler` and passes requests on to their handlers. An index
 * out of range or an empty slot is ignored, and counts as not shown. The `Gui` functions do the
 * same through the manager's instance, and without one they do nothing or answer false.
 */
#include "framework/gui/gui_manager_base.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"

namespace pinfall {

GUIHandlerBase* GUIManagerBase::HandlerAt(int index) const {
  return index >= 0 && index < std::ssize(listHandler) ? listHandler[index].Get() : nullptr;
}

void GUIManagerBase::ShowGUI(int index, const GUIParameters& parameter) {
  if (GUIHandlerBase* handler = HandlerAt(index)) handler->Show(parameter);
}

void GUIManagerBase::HideGUI(int index, const GUIParameters& parameter) {
  if (GUIHandlerBase* handler = HandlerAt(index)) handler->Hide(parameter);
}

// No handler has the index -1, so nothing is spared.
void GUIManagerBase::CloseAll() { CloseAll(-1); }

void GUIManagerBase::CloseAll(int exceptIndex) {
  for (GUIHandlerBase& handler : Alive(listHandler)) {
    // Screens already on their way out are left to finish.
    if (handler.IsOpen() && &handler != HandlerAt(exceptIndex)) handler.Hide({});
  }
}

bool GUIManagerBase::IsShowed(int index) const {
  const GUIHandlerBase* handler = HandlerAt(index);
  return handler && handler->IsShowed();
}

bool GUIManagerBase::HasGUIShowed() const {
  return std::ranges::any_of(listHandler, [](const auto& handler) { return handler && handler->IsShowed(); });
}

bool GUIManagerBase::IsGUI(int index, const GUIBase& view) const {
  // The first test keeps a view without a handler from matching an empty slot.
  return view.handler && view.handler == HandlerAt(index);
}

bool GUIManagerBase::IsGUIOnTop(std::string_view guiName) const {
  if (guiName.empty()) return false;
  int named = 0;
  int top = 0;
  for (const GUIHandlerBase& handler : Alive(listHandler)) {
    if (!handler.guiCanvas) continue;
    const int order = handler.guiCanvas->sortingOrder;
    if (handler.guiName == guiName) named = order;
    // Take a screen at order 10 under a popup at 20: `top` is 20 and the screen is not on top. If
    // the popup leaves the back key alone, or is still on its way in, `top` stays 10 and the
    // screen gets the key.
    if (handler.IsShowed() && handler.processBackKey) top = std::max(top, order);
  }
  if (named == top) Log::Info("--layer gui on top : {}", named);
  return named == top;
}

void Gui::Show(int index, const GUIParameters& parameter) {
  if (GUIManagerBase* manager = GUIManagerBase::instance()) manager->ShowGUI(index, parameter);
}

void Gui::Hide(int index, const GUIParameters& parameter) {
  if (GUIManagerBase* manager = GUIManagerBase::instance()) manager->HideGUI(index, parameter);
}

bool Gui::IsShowed(int index) {
  const GUIManagerBase* manager = GUIManagerBase::instance();
  return manager && manager->IsShowed(index);
}

void Gui::CloseAll() {
  if (GUIManagerBase* manager = GUIManagerBase::instance()) manager->CloseAll();
}

}  // namespace pinfall
