#include "engine/render/backend/device.h"

namespace pinfall::detail {
namespace {

// How much of the backdrop's light the margins keep beside the canvas, and at the window's edge.
constexpr float kInnerShade = 0.62f;
constexpr float kOuterShade = 0.36f;
// The share of the way to a new backdrop's colours that the margins go in each frame.
constexpr float kFollowRate = 0.25f;
constexpr float kSlack = 0.5f;

bool Covers(Rect outer, Rect inner) {
  const Vec2 slack{kSlack, kSlack};
  return outer.Contains(inner.min + slack) && outer.Contains(inner.max - slack);
}

}  // namespace

// A backdrop is a solid picture or a plain veil that reaches from the top of the canvas to the bottom.
void Device::NoteBackdrop(std::span<const Vertex> polygon, const Patch* patch, Color color, Rect clip) {
  if (patch && !patch->isOpaque) return;
  const auto rect = AsUprightRect(polygon);
  const Rect middle = Rect::FromCenter(viewport.Center(), {2 * kSlack, viewport.Size().y});
  if (!rect || !Covers(*rect, middle) || !Covers(clip, middle)) return;

  backdrop = {Lerp(backdrop.top, patch ? patch->top * color : color, color.a),
              Lerp(backdrop.bottom, patch ? patch->bottom * color : color, color.a)};
  if (color.a >= 1 && Covers(*rect, viewport) && Covers(clip, viewport)) {
    // Nothing that came before can be seen.
    vertices.clear();
    indices.clear();
    batches.clear();
  }
}

void Device::DrawMargins() {
  const Gradient last = margins.value_or(backdrop);
  margins = {Lerp(last.top, backdrop.top, kFollowRate), Lerp(last.bottom, backdrop.bottom, kFollowRate)};

  int width = 0, height = 0;
  SDL_GetRendererOutputSize(&renderer, &width, &height);
  const Rect window{{}, {static_cast<float>(width), static_cast<float>(height)}};
  const auto corner = [&](Vec2 at, float shade) {
    const float depth = Clamp01((at.y - viewport.min.y) / viewport.Size().y);
    const Color color = Lerp(margins->top, margins->bottom, depth).Shaded(shade).WithAlpha(1);
    return SDL_Vertex{{at.x, at.y}, ToSdl(color), {}};
  };
  // From a side of the canvas to the window's edge.
  const auto fill = [&](Vec2 from, Vec2 to, Vec2 outwards) {
    if (outwards == Vec2{}) return;
    const SDL_Vertex corners[] = {corner(from, kInnerShade), corner(to, kInnerShade),
                                  corner(to + outwards, kOuterShade), corner(from + outwards, kOuterShade)};
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(&renderer, nullptr, corners, std::size(corners), kTriangles, std::size(kTriangles));
  };
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
  const auto [left, top] = viewport.min;
  const auto [right, bottom] = viewport.max;
  fill({left, 0}, {left, window.max.y}, {-left, 0});
  fill({right, 0}, {right, window.max.y}, {window.max.x - right, 0});
  fill({0, top}, {window.max.x, top}, {0, -top});
  fill({0, bottom}, {window.max.x, bottom}, {0, window.max.y - bottom});
}

}  // namespace pinfall::detail
