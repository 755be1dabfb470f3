#pragma once

#include <string_view>
#include <vector>

#include "framework/gui/gui_handler_base.h"
#include "framework/gui/gui_singleton.h"

namespace pinfall {

// Opens and closes screens by id. Nothing here waits for a transition, and an id without a handler is
// ignored.
class GUIManagerBase : public DIdizovire::GUI::SingletonMono<GUIManagerBase> {
 public:
  // A screen's id is its handler's index. An entry may be empty.
  std::vector<Handle<GUIHandlerBase>> listHandler;

  void ShowGUI(int index, const GUIParameters& parameter = {});
  void HideGUI(int index, const GUIParameters& parameter = {});
  virtual void CloseAll();
  virtual void CloseAll(int exceptIndex);

  // False while the screen is still on its way in.
  bool IsShowed(int index) const;
  bool HasGUIShowed() const;
  bool IsGUI(int index, const GUIBase& view) const;
  // Whether the screen of that name lies as high as the highest open one that takes the back key.
  bool IsGUIOnTop(std::string_view guiName) const;

  // Null when there is no view. Throws for a view of another class.
  template <std::derived_from<GUIBase> T>
  T* GetGUI(int index) const {
    const GUIHandlerBase* handler = HandlerAt(index);
    return handler ? handler->GetGUI<T>() : nullptr;
  }
  // Null when there is no handler of that class.
  template <std::derived_from<GUIHandlerBase> T>
  T* GetHandler(int index) const {
    return dynamic_cast<T*>(HandlerAt(index));
  }

 private:
  GUIHandlerBase* HandlerAt(int index) const;
};

// The manager's everyday calls, which do nothing in a scene without one:
// `Gui::Show(GUIName::GUI_PauseHandler, {PauseData{...}})`.
class Gui {
 public:
  static void Show(int index, const GUIParameters& parameter = {});
  static void Hide(int index, const GUIParameters& parameter = {});
  static bool IsShowed(int index);
  static void CloseAll();
};

}  // namespace pinfall
