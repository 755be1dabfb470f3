#pragma once

namespace pinfall {

// Display presets.
class XSettings {
 public:
  enum class STATE { low, high };

  // The levels of shadow and skinning are recorded for a renderer with lights and bones. This one has
  // neither, and obeys only the request to turn vertical sync off.
  struct Quality {
    enum class ShadowResolution { Low, Medium };

    int level = 0;
    bool castsHardShadows = false;
    bool usesDistanceShadowMask = false;
    ShadowResolution shadowResolution = ShadowResolution::Low;
    int antiAliasingSamples = 0;
    int bonesPerVertex = 1;
  };

  static void SetQualitySettings(STATE state);
  static const Quality& CurrentQuality();

  // These go full screen. Unless forced, they never widen the picture.
  static void RefreshResolution(STATE state, bool force = false);
  static void UpdateScreenResolution(int maxWidth, int defautHeight, bool force = false);
  // A share of the size that the screen had at the first call; 1 is all of it.
  static void SetResolutionPercent(float percent);
};

}  // namespace pinfall
