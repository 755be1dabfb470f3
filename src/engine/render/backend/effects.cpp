/*
 * Changes pictures in memory, pixel by pixel: stretches them by slices, cuts soft elliptical
 * holes, burns them away in patches and blurs their outlines. Stretching and blurring handle rows
 * and columns separately, through helpers that know only one direction. Nothing is kept between
 * calls. Holes and burning alter the bitmap they are given, stretching overwrites its target, and
 * the silhouette is a new bitmap.
 */
#include "engine/render/backend/effects.h"

#include <cmath>

namespace pinfall::detail {
namespace {

// In pixels. A little more than one, because the bitmap is finer than the screen.
constexpr float kHoleEdgeWidth = 1.2f;

constexpr float kPatchesPerUnit = 3.5f;
// These are on the scale of the noise, 0 to 1.
constexpr float kThinnestGlow = 0.12f;
constexpr float kBurnEdgeWidth = 0.025f;
constexpr Color kHottest = Color::Hex(0xfff6c8);

// The two source pixels that a target pixel lies between.
struct Tap {
  int first = 0;
  int second = 0;
  float share = 0;
};

// Matches pixel centres, hence the two halves. With one slice that runs from 0 to 1 in both place
// and picture, 4 target pixels over 2 source pixels put target pixel 1 at 0.375 * 2 - 0.5 = 0.25,
// a quarter of the way from pixel 0 to pixel 1. Without slices every tap stays on pixel 0.
std::vector<Tap> TapsAlong(const std::vector<Slice>& slices, int targetLength, int sourceLength) {
  std::vector<Tap> taps(targetLength);
  auto slice = slices.begin();
  for (int i = 0; i < targetLength && !slices.empty(); ++i) {
    const float at = Lerp(slices.front().from, slices.back().to, (i + 0.5f) / targetLength);
    // For a slice without length this can be 0 / 0, which is not a number. The negated test below
    // steps past it, where a plain "> 1" would stop there.
    const auto progress = [&] { return (at - slice->from) / (slice->to - slice->from); };
    while (slice + 1 != slices.end() && !(progress() <= 1)) ++slice;
    const float source = Lerp(slice->uvFrom, slice->uvTo, progress()) * sourceLength - 0.5f;
    // Before the first pixel's centre the share clamps to 0, and past the last one's both taps are
    // the last pixel, so nothing outside the source is read.
    const int first = source > 0 ? std::min(static_cast<int>(source), sourceLength - 1) : 0;
    taps[i] = {first, std::min(first + 1, sourceLength - 1), Clamp01(source - first)};
  }
  return taps;
}

// Weighs each colour by its alpha, so that clear pixels lend none.
Pixel Mix(Pixel p, Pixel q, float share) {
  // Halfway between opaque red and a clear pixel, the weight and the alpha are both 127.5, so the
  // part is 1: the red stays pure and only its alpha halves.
  const float weightP = p.a * (1 - share);
  const float alpha = weightP + q.a * share;
  if (alpha <= 0) return {};
  const float part = weightP / alpha;
  const auto mix = [part](int a, int b) {
    return static_cast<std::uint8_t>(std::lround(b + (a - b) * part));
  };
  return {mix(p.r, q.r), mix(p.g, q.g), mix(p.b, q.b), static_cast<std::uint8_t>(std::lround(alpha))};
}

float LatticeValue(std::uint32_t x, std::uint32_t y) {
  // The + 1 keeps the point 0, 0 from hashing to 0.
  std::uint32_t hash = x * 0x9e3779b1 ^ (y + 1) * 0x85ebca6b;
  hash = (hash ^ hash >> 15) * 0x2c1b3c6d;
  return ((hash ^ hash >> 13) & 0xffff) / 65535.0f;
}

float Noise(float x, float y) {
  // The coordinates must not be negative: the conversion cuts towards zero and has no defined
  // result below it.
  const auto left = static_cast<std::uint32_t>(x);
  const auto top = static_cast<std::uint32_t>(y);
  const auto smooth = [](float t) { return t * t * (3 - 2 * t); };
  const auto along = [&](std::uint32_t row) {
    return Lerp(LatticeValue(left, row), LatticeValue(left + 1, row), smooth(x - left));
  };
  return Lerp(along(top), along(top + 1), smooth(y - top));
}

// A running average over `count` alphas that lie `stride` pixels apart.
void BlurLine(Pixel* line, int count, int stride, int radius, std::vector<int>& sums) {
  // The first sum is never written; it is 0 because resize fills new elements with zeros, and it
  // stays so when the buffer is used again.
  sums.resize(count + 1);
  int* const sum = sums.data();
  for (int i = 0; i < count; ++i) sum[i + 1] = sum[i] + line[i * stride].a;
  // The sums are complete by now, so the line can be overwritten in place. The divisor stays whole
  // near the ends, which makes everything beyond them count as clear.
  for (int i = 0; i < count; ++i) {
    line[i * stride].a =
        (sum[std::min(i + radius + 1, count)] - sum[std::max(i - radius, 0)]) / (2 * radius + 1);
  }
}

}  // namespace

void PaintSlices(Bitmap& target, const Bitmap& source, const Slices& slices) {
  const std::vector<Tap> columns = TapsAlong(slices.columns, target.width, source.width);
  const std::vector<Tap> rows = TapsAlong(slices.rows, target.height, source.height);
  std::vector<Pixel> line(source.width);
  for (int y = 0; y < target.height; ++y) {
    const Pixel* upper = source.Row(rows[y].first);
    const Pixel* lower = source.Row(rows[y].second);
    for (Pixel& pixel : line) pixel = Mix(*upper++, *lower++, rows[y].share);
    Pixel* out = target.Row(y);
    for (const Tap& tap : columns) *out++ = Mix(line[tap.first], line[tap.second], tap.share);
  }
}

void CutHole(Bitmap& bitmap, Vec2 center, Vec2 radii) {
  if (!(radii.x > 0 && radii.y > 0) || !(center + radii).IsFinite()) return;
  const auto within = [](float at, int length) { return static_cast<int>(std::clamp<float>(at, 0, length)); };
  const int right = within(center.x + radii.x + 2, bitmap.width);
  const int bottom = within(center.y + radii.y + 2, bitmap.height);
  for (int y = within(center.y - radii.y - 1, bitmap.height); y < bottom; ++y) {
    for (int x = within(center.x - radii.x - 1, bitmap.width); x < right; ++x) {
      // 1 on the ellipse itself. Along the shorter radius the next line fades from nothing 0.6
      // pixels inside the edge, through half, to the full old alpha 0.6 pixels outside.
      const float reach = Vec2{(x + 0.5f - center.x) / radii.x, (y + 0.5f - center.y) / radii.y}.Length();
      bitmap.Row(y)[x].a *= Clamp01(0.5f + (reach - 1) * std::min(radii.x, radii.y) / kHoleEdgeWidth);
    }
  }
}

void Dissolve(Bitmap& bitmap, float pixelsPerUnit, float amount, float extraGlowWidth, Color glow,
              Color tint) {
  const float frequency = kPatchesPerUnit / pixelsPerUnit;
  const float glowWidth = kThinnestGlow + std::max(extraGlowWidth, 0.0f);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      Pixel& pixel = bitmap.Row(y)[x];
      if (pixel.a == 0) continue;
      const Vec2 at{x * frequency, y * frequency};
      // How much longer this point holds out. The second layer is askew, which hides the lattice.
      const float left = 0.7f * Noise(at.x, at.y) + 0.3f * Noise(at.x * 2.3f + at.y, at.y * 2.7f) - amount;
      // With the thinnest glow, 0.06 left gives a heat of 0.5: all glow, and nothing of the
      // hottest colour yet. At 0.03 the heat is 0.75, halfway to the hottest.
      const float heat = Clamp01(1 - left / glowWidth);
      const Color own = pixel.ToColor();
      const Color burnt = Lerp(Lerp(own * tint, glow, Clamp01(heat * 2.5f)), kHottest, Clamp01(heat * 2 - 1));
      pixel = Pixel::From(burnt.WithAlpha(own.a * Clamp01(left / kBurnEdgeWidth)));
    }
  }
}

Bitmap BlurredSilhouette(const Bitmap& bitmap, int radius) {
  // Two passes each spread the alpha by one radius, so the margin of two radii holds all of it.
  Bitmap blurred(bitmap.width + 4 * radius, bitmap.height + 4 * radius, {255, 255, 255, 0});
  for (int y = 0; y < bitmap.height; ++y) {
    const Pixel* const from = bitmap.Row(y);
    Pixel* const to = blurred.Row(y + 2 * radius) + 2 * radius;
    for (int x = 0; x < bitmap.width; ++x) to[x].a = from[x].a;
  }
  std::vector<int> sums;
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < blurred.height; ++y) BlurLine(blurred.Row(y), blurred.width, 1, radius, sums);
    for (int x = 0; x < blurred.width; ++x)
      BlurLine(blurred.Row(0) + x, blurred.height, blurred.width, radius, sums);
  }
  return blurred;
}

}  // namespace pinfall::detail
