/*
 * Carries the transform, alpha and clips of the current drawing, and turns rectangles into pixel
 * quads for the device. The clip stack starts with the viewport and each entry is already cut by
 * the one below it, so the last alone decides what shows.
 */
#include "engine/render/painter.h"

#include "engine/render/backend/device.h"

namespace pinfall {
namespace {

// The upright box around a transformed rectangle. A 2 by 2 square turned by 45 degrees has half
// extents of 0.71 + 0.71, so its box is about 2.83 wide.
Rect BoundsOf(const Affine& matrix, Rect rect) {
  const Vec2 half = rect.Size() / 2;
  const Vec2 x = matrix.xAxis * half.x;
  const Vec2 y = matrix.yAxis * half.y;
  return Rect::FromCenter(matrix.Point(rect.Center()),
                          Vec2{std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y)} * 2);
}

// Rectangles that do not meet give a negative size, which IsVisible counts as hidden.
Rect Intersection(Rect a, Rect b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

}  // namespace

Painter::Scope::Scope(Painter& painter)
    : painter(painter), transform(painter.transform), alpha(painter.alpha), clipCount(painter.clips.size()) {}

// Clips pushed inside the scope go, but an outer clip popped inside it is not put back.
Painter::Scope::~Scope() {
  painter.transform = transform;
  painter.alpha = alpha;
  while (painter.clips.size() > clipCount) painter.clips.pop_back();
}

Painter::Painter(detail::Device& device, Rect view, Rect viewport) : device(device), clips{viewport} {
  // The y scale is negative because pixels count downwards. A view 10 high on a viewport 1000 high
  // gives -100.
  const Vec2 scale{viewport.Size().x / view.Size().x, -viewport.Size().y / view.Size().y};
  worldToPixels = Affine::From(viewport.Center() - view.Center() * scale, 0, scale);
}

void Painter::PushClip(Rect worldRect) {
  // Takes world units, so the current transform plays no part.
  clips.push_back(Intersection(clips.back(), BoundsOf(worldToPixels, worldRect)));
}

void Painter::PopClip() {
  // The viewport's own clip stays, so that clips.back() is valid.
  if (clips.size() > 1) clips.pop_back();
}

bool Painter::IsVisible(Rect rect) const {
  const Rect bounds = BoundsOf(ToPixels(), rect);
  const Vec2 shown = Intersection(bounds, clips.back()).Size();
  return alpha > 0 && bounds.Size().IsFinite() && shown.x > 0 && shown.y > 0;
}

Vec2 Painter::Density() const {
  const Affine matrix = ToPixels();
  return {matrix.xAxis.Length(), matrix.yAxis.Length()};
}

void Painter::DrawRect(Rect rect, Color color) {
  if (color.a <= 0 || !IsVisible(rect)) return;
  const Affine matrix = ToPixels();
  const detail::Vertex corners[] = {{matrix.Point({rect.min.x, rect.max.y})},
                                    {matrix.Point(rect.max)},
                                    {matrix.Point({rect.max.x, rect.min.y})},
                                    {matrix.Point(rect.min)}};
  device.Add(corners, nullptr, color.WithAlpha(color.a * alpha), clips.back());
}

}  // namespace pinfall
