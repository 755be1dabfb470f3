#include <cmath>

#include "engine/render/backend/device.h"

namespace pinfall::detail {
namespace {

// How much of the backdrop's light the margins keep beside the canvas, and at the window's edge.
constexpr float kInnerShade = 0.62f;
constexpr float kOuterShade = 0.36f;
// A picture carried on into the margins keeps more of its light, so that the canvas's edge hardly shows.
constexpr float kInnerPictureShade = 0.9f;
constexpr float kOuterPictureShade = 0.55f;
// The share of the way to a new backdrop's colours that the margins go in each frame.
constexpr float kFollowRate = 0.25f;
constexpr float kSlack = 0.5f;

bool Covers(Rect outer, Rect inner) {
  const Vec2 slack{kSlack, kSlack};
  return outer.Contains(inner.min + slack) && outer.Contains(inner.max - slack);
}

// From 0 on the canvas to 1 at the window's edge.
float Outwards(Vec2 at, Rect viewport, Rect window) {
  const auto share = [](float beyond, float room) {
    return beyond > 0 ? Clamp01(beyond / std::max(room, 1.0f)) : 0;
  };
  return std::max({share(viewport.min.x - at.x, viewport.min.x - window.min.x),
                   share(at.x - viewport.max.x, window.max.x - viewport.max.x),
                   share(viewport.min.y - at.y, viewport.min.y - window.min.y),
                   share(at.y - viewport.max.y, window.max.y - viewport.max.y)});
}

// What turns `own` into `seen`, channel by channel: the veils laid over a picture since it was drawn.
Color Veiling(Color seen, Color own) {
  const auto ratio = [](float p, float q) { return q > 0 ? std::min(p / q, 1.0f) : 1.0f; };
  return {ratio(seen.r, own.r), ratio(seen.g, own.g), ratio(seen.b, own.b), 1};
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
    backdropPicture.reset();
    if (patch && color == kWhite) backdropPicture = {*patch, *rect, polygon[0].uv, polygon[2].uv};
  }
}

void Device::DrawMargins() {
  const Gradient last = margins.value_or(backdrop);
  margins = {Lerp(last.top, backdrop.top, kFollowRate), Lerp(last.bottom, backdrop.bottom, kFollowRate)};

  int width = 0, height = 0;
  SDL_GetRendererOutputSize(&renderer, &width, &height);
  const Rect window{{}, {static_cast<float>(width), static_cast<float>(height)}};
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
  if (backdropPicture && backdropPicture->patch) {
    DrawPictureMargins(*backdropPicture, window);
    return;
  }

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
  const auto [left, top] = viewport.min;
  const auto [right, bottom] = viewport.max;
  fill({left, 0}, {left, window.max.y}, {-left, 0});
  fill({right, 0}, {right, window.max.y}, {window.max.x - right, 0});
  fill({0, top}, {window.max.x, top}, {0, -top});
  fill({0, bottom}, {window.max.x, bottom}, {0, window.max.y - bottom});
}

// Each copy is the canvas turned over the edge that it shares with its neighbour nearer the middle, so the
// picture runs on without a seam however wide the margin is.
void Device::DrawPictureMargins(const BackdropPicture& picture, Rect window) {
  const Texture& texture = textures.Use(picture.patch);
  const Vec2 size = viewport.Size();
  const auto uvAt = [&](Vec2 onCanvas) {
    const Vec2 offset = onCanvas - picture.rect.min;
    const Vec2 share{offset.x / picture.rect.Size().x, offset.y / picture.rect.Size().y};
    const Vec2 uv = picture.uvMin + (picture.uvMax - picture.uvMin) * share;
    const SDL_Rect& area = picture.patch.area;
    return SDL_FPoint{Clamp01((area.x + uv.x * area.w) / texture.width),
                      Clamp01((area.y + uv.y * area.h) / texture.height)};
  };
  const auto corner = [&](Vec2 at, Vec2 cell, bool flipX, bool flipY) {
    const Vec2 within = at - cell;
    const Vec2 onCanvas{flipX ? viewport.max.x - within.x : viewport.min.x + within.x,
                        flipY ? viewport.max.y - within.y : viewport.min.y + within.y};
    const float depth = Clamp01((onCanvas.y - viewport.min.y) / size.y);
    const Color veil = Veiling(Lerp(margins->top, margins->bottom, depth),
                               Lerp(picture.patch.top, picture.patch.bottom, depth));
    const float shade = Lerp(kInnerPictureShade, kOuterPictureShade, Outwards(at, viewport, window));
    return SDL_Vertex{{at.x, at.y}, ToSdl(veil.Shaded(shade).WithAlpha(1)), uvAt(onCanvas)};
  };
  const auto reach = [](float room, float side) {
    return static_cast<int>(std::ceil(room / side - kSlack / side));
  };
  const int across = std::max(reach(viewport.min.x, size.x), reach(window.max.x - viewport.max.x, size.x));
  const int down = std::max(reach(viewport.min.y, size.y), reach(window.max.y - viewport.max.y, size.y));
  for (int row = -down; row <= down; ++row) {
    for (int column = -across; column <= across; ++column) {
      if (row == 0 && column == 0) continue;
      const Vec2 cell = viewport.min + Vec2{column * size.x, row * size.y};
      const Vec2 from{std::max(cell.x, window.min.x), std::max(cell.y, window.min.y)};
      const Vec2 to{std::min(cell.x + size.x, window.max.x), std::min(cell.y + size.y, window.max.y)};
      if (to.x <= from.x || to.y <= from.y) continue;
      const bool flipX = column % 2 != 0, flipY = row % 2 != 0;
      const SDL_Vertex corners[] = {
          corner(from, cell, flipX, flipY), corner({to.x, from.y}, cell, flipX, flipY),
          corner(to, cell, flipX, flipY), corner({from.x, to.y}, cell, flipX, flipY)};
      // The empty triangle keeps the software renderer from taking the pair for an upright picture.
      constexpr int kTriangles[] = {0, 1, 2, 2, 2, 2, 0, 2, 3};
      SDL_RenderGeometry(&renderer, texture.handle.get(), corners, std::size(corners), kTriangles,
                         std::size(kTriangles));
    }
  }
}

}  // namespace pinfall::detail
