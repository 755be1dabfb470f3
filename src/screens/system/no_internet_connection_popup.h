#pragma once

#include "engine/ui/text.h"
#include "framework/gui/gui_base.h"
#include "game/screens/system_screen_data.h"

namespace pinfall {

// The offline notice. Where a connection is required, it only shakes its head until there is one.
class NoInternetConnectionPopup : public GUIBase {
 public:
  using Data = NoInternetConnectionPopupData;

  Handle<Text> title;
  Handle<Text> message;
  Handle<SceneObject> panel;

  bool Show(const GUIParameters& parameter) override;
  void OnClose();

 private:
  Data data;
};

}  // namespace pinfall
