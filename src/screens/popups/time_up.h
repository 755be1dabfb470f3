#pragma once

#include <optional>

#include "framework/gui/gui_base.h"
#include "game/screens/level_screen_data.h"

namespace pinfall {

// The countdown has run out: more time, a retry, or giving up. Each showing reports one of them.
class TimeUp : public GUIBase {
 public:
  using Data = TimeUpData;

  bool Show(const GUIParameters& parameter) override;

  void OnAddTimeButtonClick();
  void OnRetryButtonClick();
  void OnCloseButtonClick();

 private:
  void Decide(Action Data::* wayOut);

  std::optional<Data> data;
  bool decided = false;
};

}  // namespace pinfall
