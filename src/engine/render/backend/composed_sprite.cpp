/*
 * Paints a sprite into a bitmap, cuts its holes, applies the burn and stores the result as the
 * body's texture. The shadow is blurred from that finished bitmap, so holes and burnt parts shape
 * it as well. Update does all this only when the recipe has changed or the kept density no longer
 * serves the size on screen.
 */
#include "engine/render/backend/composed_sprite.h"

#include "engine/render/backend/device.h"
#include "engine/render/backend/effects.h"

namespace pinfall::detail {
namespace {

// In local units. A hole that turns with its bar wanders by rounding errors, which are no reason to compose.
constexpr float kHoleTolerance = 0.002f;
constexpr float kLongestSide = 2046;

}  // namespace

bool ComposedSprite::Matches(const Recipe& wanted) const {
  const auto isNear = [](const Hole& a, const Hole& b) {
    return Distance(a.center, b.center) < kHoleTolerance && Distance(a.radii, b.radii) < kHoleTolerance;
  };
  // Without a body nothing matches, so the first update composes even if the wanted recipe equals
  // the default one.
  return body && (shadow || !wanted.shadowSoftness) && recipe.sprite == wanted.sprite &&
         recipe.mode == wanted.mode && recipe.rect == wanted.rect &&
         recipe.shadowSoftness == wanted.shadowSoftness && recipe.burn == wanted.burn &&
         std::ranges::equal(recipe.holes, wanted.holes, isNear);
}

void ComposedSprite::Update(Device& device, Recipe wanted, Vec2 localDensity) {
  const Slices slices = Slices::Of(wanted.sprite, wanted.rect, wanted.mode, 1 / kPixelsPerUnit);
  const DensityRule& rule = device.pictures.Rule();
  const float shown = slices.ShownDensity(localDensity);
  const bool isSharp = rule.Serves(density, wanted.sprite.Size(), shown);
  if (isSharp && Matches(wanted)) return;
  recipe = std::move(wanted);
  // A density that still serves is kept when only the recipe has changed.
  if (!isSharp) density = rule.Ideal(recipe.sprite.Size(), shown);

  const Vec2 size = recipe.rect.Size();
  const auto texels = [&](float length, float unit) {
    // With a length of 2, a unit of 0.01 and a density of 1.5, this gives 300 texels. The lower
    // limit keeps a very thin sprite from getting an empty bitmap.
    return static_cast<int>(std::lround(std::clamp(length / unit * density, 1.0f, kLongestSide)));
  };
  Bitmap bitmap(texels(size.x, slices.unit.x), texels(size.y, slices.unit.y));
  // Taken from the rounded and clamped bitmap, so that holes land where the picture does. The two
  // axes can differ.
  const Vec2 texelsPerUnit{bitmap.width / size.x, bitmap.height / size.y};
  const Vec2 topLeft{recipe.rect.min.x, recipe.rect.max.y};

  PaintSlices(bitmap, device.pictures.Pixels(recipe.sprite, density), slices);
  for (const Hole& hole : recipe.holes) {
    // Local y runs up but rows run down, hence the flip. At 100 texels a unit, a hole 0.5 right of
    // the top left corner and 0.2 below it is centred on (50, 20).
    CutHole(bitmap, (hole.center - topLeft) * Vec2{1, -1} * texelsPerUnit, hole.radii * texelsPerUnit);
  }
  if (const auto& burn = recipe.burn) {
    Dissolve(bitmap, texelsPerUnit.y, burn->amount, burn->width, burn->glow, burn->tint);
  }
  body = device.textures.Add(bitmap, Edge::Clear, body);

  if (recipe.shadowSoftness) {
    const int radius = static_cast<int>(std::lround(*recipe.shadowSoftness * texelsPerUnit.y / 3));
    const Bitmap blurred = BlurredSilhouette(bitmap, std::max(radius, 0));
    shadow = device.textures.Add(blurred, Edge::Clear, shadow);
    // The blurred bitmap's size is turned back into units at the body's scale, around the same
    // centre, so that the shadow lines up with the body.
    shadowRect = Rect::FromCenter(recipe.rect.Center(),
                                  {blurred.width / texelsPerUnit.x, blurred.height / texelsPerUnit.y});
  }
}

}  // namespace pinfall::detail
