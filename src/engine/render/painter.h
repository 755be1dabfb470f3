#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"

namespace pinfall {

class TextLayout;
namespace detail {
class Device;
struct Patch;
struct Slices;
}  // namespace detail

struct SpriteStyle {
  DrawMode mode = DrawMode::Simple;
  Color tint;
  // The local units that one picture unit takes in borders and tiles. Borders that don't fit shrink.
  float unitScale = 1;
};

// `Horizontal` fills from the left, `Vertical` from the bottom and `Radial` clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

struct Fill {
  FillMethod method = FillMethod::Horizontal;
  // From 0 to 1.
  float amount = 1;
  // From the other side, or the other way round.
  bool reversed = false;
};

// What drawables draw with. Rectangles are in local units, which `transform` takes to the world. An empty
// sprite draws nothing.
class Painter {
 public:
  // Puts the transform, the alpha and the clip back as it ends.
  class Scope {
   public:
    explicit Scope(Painter& painter);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Painter& painter;
    Affine transform;
    float alpha;
    std::size_t clipCount;
  };

  // Shows `view`, a part of the world, in `viewport`, which is in the device's pixels.
  Painter(detail::Device& device, Rect view, Rect viewport);

  Affine transform;
  // Multiplies the alpha of all that is drawn.
  float alpha = 1;

  // Until it is popped, nothing shows outside this rectangle or those pushed before it.
  void PushClip(Rect worldRect);
  void PopClip();
  // False when nothing drawn inside the rectangle could be seen.
  bool IsVisible(Rect rect) const;

  void DrawSprite(const Sprite& sprite, Rect rect, const SpriteStyle& style = {});
  // The part of what `DrawSprite` would draw that the fill has reached.
  void DrawFilled(const Sprite& sprite, Rect rect, Fill fill, const SpriteStyle& style = {});
  void DrawRect(Rect rect, Color color);
  // Aligned in `box` as its style says. The tint multiplies all of its colours.
  void DrawText(const TextLayout& text, Rect box, Color tint = kWhite);

  // For the renderer's own drawables.
  detail::Device& Device() const { return device; }
  void DrawPatch(const detail::Patch& patch, Rect rect, Color tint);
  // The pixels that one local unit covers along each local axis.
  Vec2 Density() const;

 private:
  Affine ToPixels() const { return worldToPixels * transform; }
  // Draws what lies inside `mask`, a convex polygon whose corners run counter-clockwise; without one, all.
  void DrawSlices(const detail::Patch& patch, detail::Slices slices, Color tint,
                  std::span<const Vec2> mask = {});
  void DrawMasked(const Sprite& sprite, Rect rect, const SpriteStyle& style, std::span<const Vec2> mask);

  detail::Device& device;
  Affine worldToPixels;
  // In pixels; the first is the viewport.
  std::vector<Rect> clips;
};

}  // namespace pinfall
