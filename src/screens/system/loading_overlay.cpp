/*
 * Counts the timeout down each frame and hides the screen when it runs out. Without data there is
 * no countdown, and Hide drops the data.
 */
#include "screens/system/loading_overlay.h"

#include "engine/core/time.h"

namespace pinfall {

bool LoadingOverlay::Show(const GUIParameters& parameter) {
  if (!parameter.empty()) data = ParameterAs<Data>(parameter);
  return GUIBase::Show(parameter);
}

void LoadingOverlay::Hide(const GUIParameters& parameter) {
  data.reset();
  GUIBase::Hide(parameter);
}

void LoadingOverlay::Update() {
  GUIBase::Update();
  if (!data) return;
  data->timeout -= Time::Delta();
  if (data->timeout <= 0) Hide({});
}

}  // namespace pinfall
