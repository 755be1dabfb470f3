/*
 * Turns a letter's distance field into a white bitmap and hands it to the texture store, once for
 * each rounded size and outline. Later requests that round to the same steps get the same image.
 * The caller scales by the bounds, which are in ems and so don't depend on the rounding.
 */
#include "engine/render/backend/glyph_cache.h"

#include "engine/render/backend/font.h"

namespace pinfall::detail {
namespace {

constexpr float kSizeStepsPerOctave = 3;
constexpr float kOutlineStepsPerEm = 128;
constexpr float kSmallestEm = 6;
constexpr float kLargestEm = 512;

}  // namespace

const GlyphCache::Image& GlyphCache::Get(char32_t character, float texelsPerEm, float outline) {
  // 40 texels per em give 5.32 * 3, rounded to step 16, which is drawn at 2^(16 / 3) = 40.3.
  const int sizeStep = static_cast<int>(
      std::lround(std::log2(std::clamp(texelsPerEm, kSmallestEm, kLargestEm)) * kSizeStepsPerOctave));
  const int outlineStep =
      static_cast<int>(std::lround(std::clamp(outline, 0.0f, Font::kWidestOutline) * kOutlineStepsPerEm));
  Image& image = images[{character, sizeStep, outlineStep}];
  if (image.patch) return image;

  const Font::Shape& shape = Font::Get().ShapeOf(character);
  const float em = std::exp2(sizeStep / kSizeStepsPerOctave);
  const float samplesPerTexel = shape.samplesPerEm / em;
  const float reach = outlineStep / kOutlineStepsPerEm * shape.samplesPerEm;
  // The field leaves room for the widest outline; this one needs less.
  const float spare = Font::kWidestOutline * shape.samplesPerEm - reach - samplesPerTexel / 2;
  const Vec2 corner{spare, spare};
  const Vec2 texels = (shape.field.Size() - corner * 2) / samplesPerTexel;

  // At least one texel each way, so that a letter with an empty shape still gets a clear patch.
  Bitmap bitmap(std::max(1, static_cast<int>(std::ceil(texels.x))),
                std::max(1, static_cast<int>(std::ceil(texels.y))), {255, 255, 255, 0});
  for (int y = 0; y < bitmap.height; ++y) {
    Pixel* const row = bitmap.Row(y);
    for (int x = 0; x < bitmap.width; ++x) {
      const float distance =
          shape.field.At(corner.x + (x + 0.5f) * samplesPerTexel, corner.y + (y + 0.5f) * samplesPerTexel);
      // Half covered where the distance equals the outline's reach, with a ramp one texel wide
      // around it.
      row[x].a = static_cast<std::uint8_t>(255 * Clamp01(0.5f - (distance - reach) / samplesPerTexel));
    }
  }
  const Vec2 topLeft = Vec2{corner.x - shape.pen.x, shape.pen.y - corner.y} / shape.samplesPerEm;
  // Uses the bitmap's rounded-up size, not the exact one, or the letter would be squeezed.
  return image = {textures.Add(bitmap, Edge::Clear),
                  {{topLeft.x, topLeft.y - bitmap.height / em}, {topLeft.x + bitmap.width / em, topLeft.y}}};
}

}  // namespace pinfall::detail
