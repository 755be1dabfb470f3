#pragma once

#include <chrono>
#include <future>
#include <unordered_map>

#include "engine/render/backend/picture.h"
#include "engine/render/backend/texture_store.h"

namespace pinfall::detail {

// A bitmap that is this much finer than the screen stays crisp when it is turned or lies between pixels.
inline constexpr float kOversampling = std::numbers::sqrt2_v<float>;

// Chooses the density at which a picture is rasterised. Densities come in steps, and each serves a range of
// sizes, so that a scale tween makes few bitmaps.
struct DensityRule {
  // Pixels for each canvas unit: the density of whatever is shown unscaled.
  float base = 1;
  float oversampling = kOversampling;

  // For a picture of that size that is shown with `shown` pixels for each unit.
  float Ideal(Vec2 size, float shown) const;
  bool Serves(float density, Vec2 size, float shown) const;
};

// The textures of pictures. Large ones are rasterised on other threads, and a coarse version stands in for
// the few frames that it takes.
class PictureCache {
 public:
  explicit PictureCache(TextureStore& textures) : textures(textures) {}

  // `mayStandIn` is false when the frame must be perfect, however long it takes.
  void BeginFrame(DensityRule frameRule, bool mayStandIn);
  const DensityRule& Rule() const { return rule; }

  Patch Get(const Sprite& sprite, float shownDensity, bool isTile);
  // For composing on the processor. Valid until the next call.
  const Bitmap& Pixels(const Sprite& sprite, float density);

 private:
  struct Version {
    float density = 0;
    bool isTile = false;
    Patch patch;
    std::future<Bitmap> pending;
  };
  using Versions = std::vector<Version>;
  struct Kept {
    Sprite sprite;
    float density = 0;
    Bitmap bitmap;
  };

  void Upload(Version& version, const Bitmap& bitmap);
  Patch StandIn(Picture& picture, Versions& versions, float density, bool isTile);

  TextureStore& textures;
  DensityRule rule;
  bool standsIn = false;
  bool isFirstFrame = true;
  std::chrono::steady_clock::time_point frameStart;
  std::unordered_map<std::shared_ptr<Picture>, Versions> pictures;
  std::vector<Kept> kept;
};

}  // namespace pinfall::detail
