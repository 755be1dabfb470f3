#pragma once

#include "engine/render/backend/bitmap.h"
#include "engine/render/backend/slices.h"

namespace pinfall::detail {

// Spreads the source over the whole target.
void PaintSlices(Bitmap& target, const Bitmap& source, const Slices& slices);
// In pixels from the top left.
void CutHole(Bitmap& bitmap, Vec2 center, Vec2 radii);
// Tints the bitmap and burns away a share of it, in patches that are the same at any density.
void Dissolve(Bitmap& bitmap, float pixelsPerUnit, float amount, float extraGlowWidth, Color glow,
              Color tint);
// White, and larger by twice the radius on each side.
Bitmap BlurredSilhouette(const Bitmap& bitmap, int radius);

}  // namespace pinfall::detail
