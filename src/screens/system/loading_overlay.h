#pragma once

#include <optional>

#include "framework/gui/gui_base.h"
#include "game/screens/system_screen_data.h"

namespace pinfall {

// Blocks the game during a purchase, and closes itself if no answer comes.
class LoadingOverlay : public GUIBase {
 public:
  using Data = LoadingOverlayData;

  bool Show(const GUIParameters& parameter) override;
  void Hide(const GUIParameters& parameter) override;

 private:
  void Update() override;

  std::optional<Data> data;
};

}  // namespace pinfall
