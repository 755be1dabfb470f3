/*
 * Packs bitmaps into SDL textures and drops the least recently used. Add finds a place through
 * Allocate, on a shelf of the newest page or in a texture of its own, and uploads the bitmap with
 * one texel of padding on each side. Use stamps a texture with the frame number; BeginFrame judges
 * by those stamps, then advances the number. Patches hold weak references, so a dropped texture
 * makes its patches test false.
 */
#include "engine/render/backend/texture_store.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace pinfall::detail {
namespace {

constexpr int kPageSide = 1024;
constexpr int kTallestOnPage = 256;
constexpr int kLargestAreaOnPage = 256 * 256;
constexpr int kShelfStep = 8;

// What may be kept, in canvases' worth of texels.
constexpr float kPageAllowance = 6;
constexpr float kSingleAllowance = 6;
constexpr std::size_t kFewestPages = 4;
constexpr std::uint64_t kLongestIdleFrames = 60 * 60;

Color AverageOfRow(const Bitmap& bitmap, int y) {
  Color sum = kClear;
  for (int x = 0; x < bitmap.width; ++x) sum = sum + bitmap.Row(y)[x].ToColor();
  return sum * (1.0f / bitmap.width);
}

}  // namespace

Patch TextureStore::Add(const Bitmap& bitmap, Edge edge, const Patch& old) {
  // A patch whose texture is gone tests false, so its place is not reused.
  const bool fitsOld = old && old.area.w == bitmap.width && old.area.h == bitmap.height;
  const Bitmap padded = bitmap.Padded(edge);
  Patch patch = fitsOld ? old : Allocate(padded.width, padded.height);
  const SDL_Rect target{patch.area.x - 1, patch.area.y - 1, padded.width, padded.height};
  SDL_UpdateTexture(Use(patch).handle.get(), &target, padded.pixels.data(), padded.width * sizeof(Pixel));

  patch.edge = edge;
  patch.isOpaque = edge == Edge::Repeat && bitmap.IsOpaque();
  if (patch.isOpaque) {
    patch.top = AverageOfRow(bitmap, 0);
    patch.bottom = AverageOfRow(bitmap, bitmap.height - 1);
  }
  return patch;
}

// Needs a patch that tests true, as the lock is dereferenced at once. The reference outlives that
// lock because pages or singles own the texture until BeginFrame drops it.
Texture& TextureStore::Use(const Patch& patch) {
  Texture& texture = *patch.texture.lock();
  texture.lastUsed = frame;
  return texture;
}

std::shared_ptr<Texture> TextureStore::Create(int width, int height) {
  Owned<SDL_Texture> handle(
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!handle) throw std::runtime_error(fmt::format("no {}x{} texture: {}", width, height, SDL_GetError()));
  SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  return std::make_shared<Texture>(std::move(handle), width, height);
}

Patch TextureStore::Allocate(int width, int height) {
  const auto place = [=](const std::shared_ptr<Texture>& texture, int x, int y) {
    return Patch{.texture = texture, .area = {x + 1, y + 1, width - 2, height - 2}};
  };
  if (width > kPageSide || height > kTallestOnPage || width * height > kLargestAreaOnPage) {
    return place(singles.emplace_back(Create(width, height)), 0, 0);
  }

  // A height of 50 rounds up to 56, and may also go on an open shelf of up to 84. Taller shelves
  // are refused, as too much of them would stay empty.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& open) {
    return open.height >= height && open.height <= shelfHeight * 3 / 2 && open.used + width <= kPageSide;
  });
  if (shelf == shelves.end()) {
    // Without shelves there is no page yet, and a top of kPageSide forces the first one.
    int top = shelves.empty() ? kPageSide : shelves.back().top + shelves.back().height;
    if (top + shelfHeight > kPageSide) {
      pages.push_back(Create(kPageSide, kPageSide));
      shelves.clear();
      top = 0;
    }
    shelf = shelves.insert(shelves.end(), {.top = top, .height = shelfHeight});
  }
  return place(pages.back(), std::exchange(shelf->used, shelf->used + width), shelf->top);
}

void TextureStore::BeginFrame(float viewportArea) {
  const auto lastUse = [](const auto& texture) { return texture->lastUsed; };

  // A page goes even while some of it is on screen: that part moves to the newest page, and the rest is
  // freed.
  const auto pageLimit = static_cast<std::size_t>(kPageAllowance * viewportArea / (kPageSide * kPageSide));
  // A canvas of 1080 by 1920 allows 11 pages. At most one goes in each call, and never the newest,
  // whose free space the shelves describe.
  if (pages.size() > std::max(kFewestPages, pageLimit)) {
    pages.erase(std::ranges::min_element(pages.begin(), pages.end() - 1, {}, lastUse));
  }

  // The most recently used come first, so they take up the allowance. Beyond it, only textures
  // used in the frame just ended, whose idle count is 0, are kept.
  std::ranges::sort(singles, std::greater(), lastUse);
  float kept = 0;
  std::erase_if(singles, [&](const auto& texture) {
    kept += texture->width * texture->height;
    const std::uint64_t idle = frame - texture->lastUsed;
    return idle > (kept > kSingleAllowance * viewportArea ? 0 : kLongestIdleFrames);
  });
  ++frame;
}

}  // namespace pinfall::detail
