#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/gui/gui_base.h"
#include "game/screens/system_screen_data.h"

namespace pinfall {

// Covers a change of scene, with a bar that simply runs to its end. The splash scene has a copy without a
// handler, whose bar follows start-up.
class Loading : public GUIBase {
 public:
  using Data = LoadingData;

  Handle<Text> percentText;
  Handle<Image> fillProgression;

  bool Show(const GUIParameters& parameter) override;
  void Hide(const GUIParameters& parameter) override;
  // The bar never moves back.
  void OnProgressChanged(float value);

 private:
  void Update() override;

  std::optional<Data> data;
  float currentPC = 0;
  bool isHide = false;
};

}  // namespace pinfall
