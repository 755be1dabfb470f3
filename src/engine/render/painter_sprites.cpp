/*
 * Turns a sprite and a rectangle into textured polygons for the device. Whole and partly filled
 * sprites both go through `DrawMasked`, which drops what can't be seen, cuts the rectangle into
 * slices and fetches a patch for them. `DrawSlices` then crosses rows with columns, clips the
 * quads to the mask in local units and only afterwards takes them to pixels. A mask must therefore
 * share the rectangle's local units.
 */
#include "engine/render/backend/device.h"
#include "engine/render/backend/slices.h"
#include "engine/render/painter.h"

namespace pinfall {
namespace {

using detail::Slice;
using detail::Vertex;

// Moves the outer edges out into the clear padding, where the picture fades away smoothly.
void ReachIntoPadding(std::vector<Slice>& slices, int texels) {
  // Position and uv grow in the same ratio, so the picture keeps its scale. With 50 texels over
  // 100 units, half a texel is 0.01 in uv, and the edge moves out by 1 unit. `copysign` makes this
  // work for either end and for a uv that runs backwards.
  const auto extend = [texels](float& end, float& uvEnd, float start, float uvStart) {
    // Without any uv length there is no ratio to keep, and the division below would be by zero.
    if (uvEnd == uvStart) return;
    const float halfTexel = std::copysign(0.5f / texels, uvEnd - uvStart);
    end += halfTexel * (end - start) / (uvEnd - uvStart);
    uvEnd += halfTexel;
  };
  extend(slices.front().from, slices.front().uvFrom, slices.front().to, slices.front().uvTo);
  extend(slices.back().to, slices.back().uvTo, slices.back().from, slices.back().uvFrom);
}

// The software renderer draws nothing for a slice that shows less than one texel.
void WidenEmptySlices(std::vector<Slice>& slices, int texels) {
  for (Slice& slice : slices) {
    if (std::abs(slice.uvTo - slice.uvFrom) * texels >= 1 || slice.uvFrom == 0) continue;
    const float middle = (slice.uvFrom + slice.uvTo) / 2;
    // The span becomes 1.02 texels around the old middle, just over the one that is needed.
    // Positions stay as they are.
    slice.uvFrom = middle - 0.51f / texels;
    slice.uvTo = middle + 0.51f / texels;
  }
}

// The part of a convex polygon on the left of the line from `from` through `to`.
std::vector<Vertex> KeepLeft(const std::vector<Vertex>& polygon, Vec2 from, Vec2 to) {
  std::vector<Vertex> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[(i + 1) % polygon.size()];
    const float sideA = Cross(to - from, a.position - from);
    const float sideB = Cross(to - from, b.position - from);
    // A corner exactly on the line counts as inside. A polygon wholly on the right comes back
    // empty.
    if (sideA >= 0) kept.push_back(a);
    if ((sideA >= 0) != (sideB >= 0)) {
      // The signs differ here, so the divisor can't be zero. Sides of 3 and -1 cross at t = 0.75;
      // the uv is cut at the same t, which keeps the picture in place.
      const float t = sideA / (sideA - sideB);
      kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)});
    }
  }
  return kept;
}

}  // namespace

void Painter::DrawSprite(const Sprite& sprite, Rect rect, const SpriteStyle& style) {
  DrawMasked(sprite, rect, style, {});
}

void Painter::DrawFilled(const Sprite& sprite, Rect rect, Fill fill, const SpriteStyle& style) {
  if (fill.amount >= 1) return DrawSprite(sprite, rect, style);
  // Written this way round, the test also turns away an amount that is not a number.
  if (!(fill.amount > 0)) return;

  if (fill.method == FillMethod::Radial) {
    // In wedges of at most a quarter turn, which are convex.
    const Vec2 center = rect.Center();
    // The rim lies two rectangle sizes out. Even the middle of a quarter wedge's straight outer
    // edge is then about 1.4 sizes away, beyond the corners, which are at 0.7.
    const auto rim = [&](float turns) {
      return center + Vec2{0, 2}.Rotated(turns * (fill.reversed ? 360 : -360)) * rect.Size();
    };
    // An amount of 0.6 gives three wedges, which end at 0.25, 0.5 and 0.6 turns.
    for (int quarter = 0; quarter < fill.amount * 4; ++quarter) {
      Vec2 wedge[] = {center, rim(std::min(fill.amount, (quarter + 1) / 4.0f)), rim(quarter / 4.0f)};
      // Turning the other way would make the corners run clockwise, and `KeepLeft` would then keep
      // the wrong side.
      if (fill.reversed) std::swap(wedge[1], wedge[2]);
      DrawMasked(sprite, rect, style, wedge);
    }
    return;
  }

  // Twice the size, so that only the edge set below cuts the picture. For x from 0 to 100 and an
  // amount of 0.25, the mask runs from -50 to 25, or from 75 to 150 when reversed.
  Rect part = Rect::FromCenter(rect.Center(), rect.Size() * 2);
  const auto axis = fill.method == FillMethod::Horizontal ? &Vec2::x : &Vec2::y;
  (fill.reversed ? part.min : part.max).*axis =
      Lerp(rect.min.*axis, rect.max.*axis, fill.reversed ? 1 - fill.amount : fill.amount);
  const Vec2 corners[] = {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
  DrawMasked(sprite, rect, style, corners);
}

void Painter::DrawMasked(const Sprite& sprite, Rect rect, const SpriteStyle& style,
                         std::span<const Vec2> mask) {
  if (!sprite || style.tint.a <= 0 || !IsVisible(rect)) return;
  detail::Slices slices = detail::Slices::Of(sprite, rect, style.mode, style.unitScale);
  // The density has to be asked for before the slices are moved away below.
  const detail::Patch patch =
      device.pictures.Get(sprite, slices.ShownDensity(Density()), style.mode == DrawMode::Tiled);
  DrawSlices(patch, std::move(slices), style.tint, mask);
}

void Painter::DrawPatch(const detail::Patch& patch, Rect rect, Color tint) {
  DrawSlices(patch, detail::Slices::Whole(rect), tint);
}

void Painter::DrawSlices(const detail::Patch& patch, detail::Slices slices, Color tint,
                         std::span<const Vec2> mask) {
  if (slices.columns.empty() || slices.rows.empty()) return;
  if (patch.edge == detail::Edge::Clear) {
    ReachIntoPadding(slices.columns, patch.area.w);
    ReachIntoPadding(slices.rows, patch.area.h);
  }
  // This follows the reach into the padding, which needs the true ratio of uv to position;
  // widening changes the uv alone.
  WidenEmptySlices(slices.columns, patch.area.w);
  WidenEmptySlices(slices.rows, patch.area.h);

  const Affine matrix = ToPixels();
  std::vector<Vertex> polygon;
  for (const Slice& row : slices.rows) {
    for (const Slice& column : slices.columns) {
      polygon = {{{column.from, row.from}, {column.uvFrom, row.uvFrom}},
                 {{column.to, row.from}, {column.uvTo, row.uvFrom}},
                 {{column.to, row.to}, {column.uvTo, row.uvTo}},
                 {{column.from, row.to}, {column.uvFrom, row.uvTo}}};
      // Each edge of the mask trims what the edges before it have left. An empty mask leaves the
      // quad whole.
      for (std::size_t i = 0; i < mask.size(); ++i) {
        polygon = KeepLeft(polygon, mask[i], mask[(i + 1) % mask.size()]);
      }
      for (Vertex& vertex : polygon) vertex.position = matrix.Point(vertex.position);
      device.Add(polygon, &patch, tint.WithAlpha(tint.a * alpha), clips.back());
    }
  }
}

}  // namespace pinfall
