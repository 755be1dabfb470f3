#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pinfall {

// One unit of a picture is one canvas unit, and this many make a world unit.
inline constexpr float kPixelsPerUnit = 100;

// `Sliced` stretches only what lies inside the picture's border; `Tiled` repeats it.
enum class DrawMode { Simple, Sliced, Tiled };

struct Border {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// A picture's coverage, one byte a sample, rows from the top.
struct AlphaMap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

namespace detail {
struct Picture;
}

// Names a picture; cheap to copy. Needs no window, and reads its file only when first measured or drawn.
class Sprite {
 public:
  Sprite() = default;
  // A packaged picture: "icons/ticket" is `art/icons/ticket.svg`. Using one that is missing throws.
  explicit Sprite(std::string_view name);
  // Empty when the bytes are not a PNG of a sensible size.
  static Sprite FromPng(std::string_view bytes, std::string name = {});

  explicit operator bool() const { return picture != nullptr; }
  bool operator==(const Sprite& other) const;
  const std::string& Name() const;

  // In picture units; zero for an empty sprite.
  Vec2 Size() const;
  // From (0, 0) at the bottom left to (1, 1): the SVG's `data-pivot`, or the centre.
  Vec2 Pivot() const;
  // The SVG's `data-border`.
  Border Borders() const;
  // One sample for each picture unit.
  AlphaMap Alpha() const;

 private:
  friend struct detail::Picture;

  std::shared_ptr<detail::Picture> picture;
};

}  // namespace pinfall
