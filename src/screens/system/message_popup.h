#pragma once

#include <optional>

#include "engine/ui/text.h"
#include "framework/gui/gui_base.h"
#include "game/screens/system_screen_data.h"

namespace pinfall {

// A title, a text and an OK button.
class MessagePopup : public GUIBase {
 public:
  using Data = MessagePopupData;

  Handle<Text> title;
  Handle<Text> description;

  bool Show(const GUIParameters& parameter) override;
  void Hide(const GUIParameters& parameter) override;
  void OnOKBtnClicked() { Hide({}); }

 private:
  std::optional<Data> data;
};

}  // namespace pinfall
