/*
 * Gathers a frame's polygons into shared lists of vertices and indices, cut into batches, and
 * draws them in the order they came. BeginFrame empties the lists, Add appends to them and
 * EndFrame hands them to SDL, so the calls must come in that order. A batch records only where it
 * starts and ends where the next one begins. For the software renderer, corners are rounded to
 * whole pixels and triangles that don't form an upright rectangle are split until they are small
 * enough.
 */
#include "engine/render/backend/device.h"

#include "engine/core/input.h"

namespace pinfall::detail {
namespace {

// In pixels. The software renderer fails on a turned triangle with sides of about 1500.
constexpr float kLargestSoftwareSide = 512;

SDL_Rect ToPixels(Rect rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  // Rounds the edges, not the size, so that neighbours still meet. A span from 10.4 to 20.6 starts
  // at 10 and is 11 wide, and one that begins at 20.6 starts at 21.
  return {round(rect.min.x), round(rect.min.y), round(rect.max.x) - round(rect.min.x),
          round(rect.max.y) - round(rect.min.y)};
}

}  // namespace

std::optional<Rect> AsUprightRect(std::span<const Vertex> polygon) {
  if (polygon.size() != 4) return std::nullopt;
  const Rect rect{polygon[0].position, polygon[2].position};
  // The corners must run from the top left through the top right, bottom right and bottom left.
  // The comparison is exact, so even a slight turn fails, and a mirrored polygon fails because its
  // minimum exceeds its maximum.
  const bool isUpright = rect.min.x < rect.max.x && rect.min.y < rect.max.y &&
                         polygon[1].position == Vec2{rect.max.x, rect.min.y} &&
                         polygon[3].position == Vec2{rect.min.x, rect.max.y};
  return isUpright ? std::optional(rect) : std::nullopt;
}

Device::Device(SDL_Renderer& renderer) : textures(renderer), renderer(renderer) {
  // Zeroed, so that a failed query leaves the flags empty and the renderer counts as not software.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Device::BeginFrame(Rect frameViewport, Color frameBackground, bool perfect) {
  viewport = frameViewport;
  background = frameBackground;
  backdrop = {background, background};
  backdropPicture.reset();
  if (perfect) margins.reset();
  vertices.clear();
  indices.clear();
  batches.clear();
  textures.BeginFrame(viewport.Size().x * viewport.Size().y);
  pictures.BeginFrame({viewport.Size().y / kCanvasSize.y, isSoftware ? 1 : kOversampling}, !perfect);
}

void Device::Add(std::span<const Vertex> polygon, const Patch* patch, Color color, Rect clip) {
  if (polygon.size() < 3) return;
  NoteBackdrop(polygon, patch, color, clip);

  const Texture* texture = patch ? &textures.Use(*patch) : nullptr;
  const Batch batch{texture ? texture->handle.get() : nullptr, color.a < 1 || (patch && !patch->isOpaque),
                    clip, vertices.size(), indices.size()};
  // Compared with the last batch only. Joining an earlier one would draw this polygon beneath
  // those added in between.
  if (batches.empty() || batches.back().texture != batch.texture || batches.back().blends != batch.blends ||
      batches.back().clip != clip) {
    batches.push_back(batch);
  }

  // SDL gets a pointer to the batch's first vertex, so indices count from there. With 104 vertices
  // stored and a batch that starts at 100, the first corner is 4.
  const int first = static_cast<int>(vertices.size() - batches.back().firstVertex);
  const SDL_Color tint = ToSdl(color);
  for (const auto& [position, uv] : polygon) {
    SDL_FPoint texel{};
    if (patch) {
      // Maps a place in the patch to one in the whole texture: a uv of 0.5 in a patch 50 wide at
      // 100, on a texture 500 wide, gives 0.25. The clamp catches rounding past the ends.
      texel = {Clamp01((patch->area.x + uv.x * patch->area.w) / texture->width),
               Clamp01((patch->area.y + uv.y * patch->area.h) / texture->height)};
    }
    const Vec2 at = isSoftware ? Vec2{std::round(position.x), std::round(position.y)} : position;
    vertices.push_back({{at.x, at.y}, tint, texel});
  }
  // The software renderer draws two triangles that look like a rectangle as an upright one, whichever way its
  // picture lies. An empty triangle between them stops that.
  const bool separates = isSoftware && !AsUprightRect(polygon);
  // A fan around the first corner, which is why the polygon must be convex. Five corners give the
  // triangles 0 1 2, 0 2 3 and 0 3 4.
  for (int corner = first + 2; corner < first + std::ssize(polygon); ++corner) {
    if (separates) {
      AddSoftwareTriangle({first, corner - 1, corner});
    } else {
      indices.insert(indices.end(), {first, corner - 1, corner});
    }
  }
}

// The software renderer's sums overflow on a turned triangle much larger than the canvas, such as a sunburst
// on a big window, and it crashes. Halving the sides keeps each piece small enough; a shared midpoint leaves
// no crack.
void Device::AddSoftwareTriangle(std::array<int, 3> corners) {
  const std::size_t first = batches.back().firstVertex;
  // Looks the vertex up anew on each call, because middle grows the vector and may move its
  // storage.
  const auto at = [&](int corner) -> SDL_Vertex& { return vertices[first + corner]; };
  const auto length = [&](int a, int b) {
    return Distance(Vec2{at(a).position.x, at(a).position.y}, Vec2{at(b).position.x, at(b).position.y});
  };
  const auto [a, b, c] = corners;
  if (std::max({length(a, b), length(b, c), length(c, a)}) <= kLargestSoftwareSide) {
    indices.insert(indices.end(), {a, b, c});
    // The same corner three times makes the empty triangle that separates this one from the next.
    indices.insert(indices.end(), 3, c);
    return;
  }
  const auto middle = [&](int from, int to) {
    const SDL_Vertex& p = at(from);
    const SDL_Vertex& q = at(to);
    // The new vertex is complete before push_back can move the storage. After that, p and q must
    // not be used.
    vertices.push_back({{(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2},
                        p.color,
                        {(p.tex_coord.x + q.tex_coord.x) / 2, (p.tex_coord.y + q.tex_coord.y) / 2}});
    return static_cast<int>(vertices.size() - 1 - first);
  };
  const int ab = middle(a, b);
  const int bc = middle(b, c);
  const int ca = middle(c, a);
  // Each piece has sides half as long. An equilateral triangle with sides of 1200 is split twice,
  // into 16 pieces with sides of 300. The middle piece runs the same way round as the others.
  for (const std::array<int, 3> piece : {std::array{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}})
    AddSoftwareTriangle(piece);
}

void Device::EndFrame() {
  const SDL_Color clear = ToSdl(background);
  SDL_SetRenderDrawColor(&renderer, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(&renderer);
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const Batch& batch = batches[i];
    const Batch next = i + 1 < batches.size()
                           ? batches[i + 1]
                           : Batch{.firstVertex = vertices.size(), .firstIndex = indices.size()};
    const SDL_Rect clip = ToPixels(batch.clip);
    if (SDL_RectEmpty(&clip)) continue;
    const SDL_BlendMode mode = batch.blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    SDL_RenderSetClipRect(&renderer, &clip);
    SDL_SetRenderDrawBlendMode(&renderer, mode);
    // A textured batch blends by its texture's own mode and a plain one by the renderer's, so both
    // are set.
    if (batch.texture) SDL_SetTextureBlendMode(batch.texture, mode);
    SDL_RenderGeometry(&renderer, batch.texture, &vertices[batch.firstVertex],
                       static_cast<int>(next.firstVertex - batch.firstVertex), &indices[batch.firstIndex],
                       static_cast<int>(next.firstIndex - batch.firstIndex));
  }
  // The last batch's clip would otherwise cut off the margins, which lie around the frame.
  SDL_RenderSetClipRect(&renderer, nullptr);
  DrawMargins();
}

}  // namespace pinfall::detail
