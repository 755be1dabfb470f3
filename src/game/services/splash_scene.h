#pragma once

#include <functional>

#include "engine/core/per_run.h"
#include "engine/ui/image.h"

namespace pinfall {

// A progress bar for the splash scene. It stays empty while nobody sets `GetProgression`.
class SplashScene : public Component {
 public:
  // From 0 to 1.
  static inline PerRun<std::function<float()>> GetProgression;

  Handle<Image> Bar;

 private:
  void Start() override { Bar->fillAmount = 0; }
  void Update() override {
    if (*GetProgression) Bar->fillAmount = (*GetProgression)();
  }
};

}  // namespace pinfall
