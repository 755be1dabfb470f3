#include "engine/render/backend/picture_cache.h"

namespace pinfall::detail {
namespace {

using namespace std::chrono_literals;

constexpr float kStep = std::numbers::sqrt2_v<float>;
// In pixels on screen. Above it, oversampling would cost more memory and time than it is worth.
constexpr float kLargestOversampledArea = 420 * 420;
constexpr float kSmallestSide = 8;
// How far a bitmap may be from the density that is wanted.
constexpr float kCoarsest = 0.9f;
constexpr float kFinest = 1.45f;

// In texels. A larger bitmap is never made on the main thread, nor is a middling one late in a frame or in
// the first frame, which should reach the screen as soon as it can.
constexpr float kLargeArea = 400 * 400;
constexpr float kMiddlingArea = 128 * 128;
constexpr auto kLateInFrame = 10ms;
constexpr float kStandInDensity = 0.25f;

constexpr std::size_t kKeptBitmaps = 8;

float Area(Vec2 size, float density) { return size.x * size.y * density * density; }

float Wanted(const DensityRule& rule, Vec2 size, float shown) {
  const float wanted = Area(size, shown) > kLargestOversampledArea ? shown : shown * rule.oversampling;
  return std::max(wanted, kSmallestSide / std::max(size.x, size.y));
}

// A picture that is painted into its corners is a rectangle, which may have to meet another.
bool IsRectangular(const Bitmap& bitmap) {
  const auto spans = [&](int y) {
    return bitmap.Row(y)[0].a > 192 && bitmap.Row(y)[bitmap.width - 1].a > 192;
  };
  return spans(0) || spans(bitmap.height - 1);
}

}  // namespace

float DensityRule::Ideal(Vec2 size, float shown) const {
  const float coarsest = Wanted(*this, size, shown) * kCoarsest;
  return base * std::pow(kStep, std::ceil(std::log(coarsest / base) / std::log(kStep)));
}

bool DensityRule::Serves(float density, Vec2 size, float shown) const {
  const float ratio = density / Wanted(*this, size, shown);
  return ratio >= kCoarsest * 0.999f && ratio <= kFinest;
}

void PictureCache::BeginFrame(DensityRule frameRule, bool mayStandIn) {
  isFirstFrame = frameStart == std::chrono::steady_clock::time_point{};
  rule = frameRule;
  standsIn = mayStandIn;
  frameStart = std::chrono::steady_clock::now();
  for (auto& [picture, versions] : pictures) {
    for (Version& version : versions) {
      if (version.pending.valid() &&
          (!standsIn || version.pending.wait_for(0s) == std::future_status::ready)) {
        Upload(version, version.pending.get());
      }
    }
    std::erase_if(versions,
                  [](const Version& version) { return !version.patch && !version.pending.valid(); });
  }
  std::erase_if(pictures, [](const auto& entry) { return entry.second.empty(); });
}

Patch PictureCache::Get(const Sprite& sprite, float shownDensity, bool isTile) {
  const std::shared_ptr<Picture>& picture = Picture::Of(sprite);
  const Vec2 size = sprite.Size();
  Versions& versions = pictures[picture];

  Version* best = nullptr;
  for (Version& version : versions) {
    if (version.isTile != isTile || !rule.Serves(version.density, size, shownDensity)) continue;
    if (!version.patch && !version.pending.valid()) continue;
    if (!best || version.density < best->density) best = &version;
  }
  if (!best) {
    const float density = rule.Ideal(size, shownDensity);
    const bool isLate = isFirstFrame || std::chrono::steady_clock::now() - frameStart > kLateInFrame;
    best = &versions.emplace_back(density, isTile);
    if (standsIn && Area(size, density) > (isLate ? kMiddlingArea : kLargeArea)) {
      best->pending = std::async(std::launch::async, &Picture::Rasterise, picture, density);
    } else {
      Upload(*best, picture->Rasterise(density));
    }
  }
  return best->patch ? best->patch : StandIn(*picture, versions, best->density, isTile);
}

Patch PictureCache::StandIn(Picture& picture, Versions& versions, float density, bool isTile) {
  Version* finest = nullptr;
  for (Version& version : versions) {
    if (version.patch && (!finest || version.density > finest->density)) finest = &version;
  }
  if (!finest) {
    finest = &versions.emplace_back(density * kStandInDensity, isTile);
    Upload(*finest, picture.Rasterise(finest->density));
  }
  return finest->patch;
}

void PictureCache::Upload(Version& version, const Bitmap& bitmap) {
  version.patch = textures.Add(bitmap, version.isTile || IsRectangular(bitmap) ? Edge::Repeat : Edge::Clear);
}

const Bitmap& PictureCache::Pixels(const Sprite& sprite, float density) {
  for (const Kept& entry : kept) {
    if (entry.sprite == sprite && entry.density == density) return entry.bitmap;
  }
  if (kept.size() == kKeptBitmaps) kept.erase(kept.begin());
  return kept.emplace_back(sprite, density, Picture::Of(sprite)->Rasterise(density)).bitmap;
}

}  // namespace pinfall::detail
