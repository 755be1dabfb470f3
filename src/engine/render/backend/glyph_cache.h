#pragma once

#include <map>
#include <tuple>

#include "engine/render/backend/texture_store.h"

namespace pinfall::detail {

// White letters for tinting, rasterised close to the size at which they appear.
class GlyphCache {
 public:
  struct Image {
    Patch patch;
    // In ems, around the pen.
    Rect bounds;
  };

  explicit GlyphCache(TextureStore& textures) : textures(textures) {}

  // `outline`, in ems, makes the letter that much fatter.
  const Image& Get(char32_t character, float texelsPerEm, float outline);

 private:
  TextureStore& textures;
  // By character and by the steps of the size and the outline.
  std::map<std::tuple<char32_t, int, int>, Image> images;
};

}  // namespace pinfall::detail
