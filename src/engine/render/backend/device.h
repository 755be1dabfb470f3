#pragma once

#include <array>
#include <span>

#include "engine/render/backend/glyph_cache.h"
#include "engine/render/backend/picture_cache.h"

namespace pinfall::detail {

struct Vertex {
  // In pixels from the top left of the window.
  Vec2 position;
  // From (0, 0) at the top left of a patch to (1, 1).
  Vec2 uv;
};

// Nothing unless the polygon is a rectangle that is neither turned nor mirrored.
std::optional<Rect> AsUprightRect(std::span<const Vertex> polygon);

// Collects a frame's polygons into as few batches as their order allows, and hands them to the renderer.
class Device {
 public:
  explicit Device(SDL_Renderer& renderer);

  // `perfect` waits for pictures that would otherwise come a few frames late.
  void BeginFrame(Rect frameViewport, Color frameBackground, bool perfect);
  // A convex polygon, which is plain without a patch.
  void Add(std::span<const Vertex> polygon, const Patch* patch, Color color, Rect clip);
  // Draws the frame and the margins around it. Showing it is up to the caller.
  void EndFrame();

  TextureStore textures;
  PictureCache pictures{textures};
  GlyphCache glyphs{textures};

 private:
  struct Batch {
    SDL_Texture* texture = nullptr;
    bool blends = true;
    Rect clip;
    std::size_t firstVertex = 0;
    // Its indices count from its first vertex.
    std::size_t firstIndex = 0;
  };
  struct Gradient {
    Color top;
    Color bottom;
  };
  // A solid picture that covers the canvas, which the margins carry on.
  struct BackdropPicture {
    Patch patch;
    Rect rect;
    // At the rectangle's top left and bottom right.
    Vec2 uvMin;
    Vec2 uvMax;
  };

  void NoteBackdrop(std::span<const Vertex> polygon, const Patch* patch, Color color, Rect clip);
  // Its corners count from the last batch's first vertex.
  void AddSoftwareTriangle(std::array<int, 3> corners);
  void DrawMargins();
  // Mirrors of the backdrop's picture, as many as reach the window's edges.
  void DrawPictureMargins(const BackdropPicture& picture, Rect window);

  SDL_Renderer& renderer;
  // The software renderer takes the nearest texel, so finer bitmaps would only look rougher, and it leaves
  // seams between rectangles unless they lie on whole pixels.
  bool isSoftware = false;
  Rect viewport;
  Color background;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
  // The colours behind this frame, and those of the margins, which follow them gently.
  Gradient backdrop;
  std::optional<Gradient> margins;
  std::optional<BackdropPicture> backdropPicture;
};

inline SDL_Color ToSdl(Color color) {
  const Pixel pixel = Pixel::From(color);
  return {pixel.r, pixel.g, pixel.b, pixel.a};
}

}  // namespace pinfall::detail
