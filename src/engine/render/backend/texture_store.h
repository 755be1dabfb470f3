#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/backend/bitmap.h"
#include "engine/render/backend/sdl.h"

namespace pinfall::detail {

struct Texture {
  Owned<SDL_Texture> handle;
  int width = 0;
  int height = 0;
  std::uint64_t lastUsed = 0;
};

// A bitmap's place in a texture. The store may drop the texture between frames; whoever holds the patch then
// makes the bitmap again.
struct Patch {
  std::weak_ptr<Texture> texture;
  // In texels, without the padding.
  SDL_Rect area{};
  Edge edge = Edge::Clear;
  bool isOpaque = false;
  // Averages of the first and the last row, for opaque bitmaps.
  Color top;
  Color bottom;

  explicit operator bool() const { return !texture.expired(); }
};

// Owns every texture. Small bitmaps share atlas pages and large ones get their own; what has not been drawn
// lately makes way for what is new.
class TextureStore {
 public:
  explicit TextureStore(SDL_Renderer& renderer) : renderer(renderer) {}

  // Reuses the place of `old` when it is of the same size.
  Patch Add(const Bitmap& bitmap, Edge edge, const Patch& old = {});
  // The patch's texture, which now counts as drawn.
  Texture& Use(const Patch& patch);
  // Drops textures. How much may stay depends on the pixels that the canvas covers.
  void BeginFrame(float viewportArea);

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  std::shared_ptr<Texture> Create(int width, int height);
  Patch Allocate(int width, int height);

  SDL_Renderer& renderer;
  // Oldest first.
  std::vector<std::shared_ptr<Texture>> pages;
  std::vector<std::shared_ptr<Texture>> singles;
  // Of the newest page, the only one that is still being filled.
  std::vector<Shelf> shelves;
  std::uint64_t frame = 0;
};

}  // namespace pinfall::detail
