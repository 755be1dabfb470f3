#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/render/backend/bitmap.h"
#include "engine/render/sprite.h"

namespace pinfall::detail {

// What a sprite names: a packaged SVG, or a decoded PNG. Any thread.
struct Picture {
  struct Source {
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Border border;
    // The SVG from its root's attributes on, less the width and the height.
    std::string svgTail;
    Bitmap decoded;
  };

  explicit Picture(std::string name) : name(std::move(name)) {}
  Picture(std::string name, Bitmap decoded);

  static const std::shared_ptr<Picture>& Of(const Sprite& sprite) { return sprite.picture; }

  // Throws when the file is missing or malformed.
  const Source& Load();
  // The whole picture, at about that many pixels for each of its units.
  Bitmap Rasterise(float density);

  const std::string name;
  const bool isPackaged = true;

 private:
  std::mutex mutex;
  std::optional<Source> source;
};

}  // namespace pinfall::detail
