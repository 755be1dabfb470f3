/*
 * Decodes PNG and SVG data into RGBA bitmaps, and resizes or pads them for use as textures. Both
 * formats share Decode, which gives nothing as soon as a step fails, but a PNG must first pass a
 * check of its header. Colours are stored without premultiplied alpha, so averaging has to weigh
 * them by alpha, and padding has to give clear pixels a sensible colour.
 */
#include "engine/render/backend/bitmap.h"

#include <SDL_image.h>

#include "engine/core/math.h"
#include "engine/render/backend/sdl.h"

namespace pinfall::detail {
namespace {

constexpr std::uint32_t kLongestPngSide = 4096;

// Read from the header, so that a small file can't ask the decoder for gigabytes.
bool IsPngOfSensibleSize(std::string_view bytes) {
  // The length is spelled out because the text contains zero bytes, and a string_view made from
  // the literal alone would end at the first.
  constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
  if (!bytes.starts_with(kSignature) || bytes.size() < kSignature.size() + 8) return false;
  // Reads four bytes, highest first, so 0, 0, 1, 0 gives 256. The unsigned type keeps bytes above
  // 127 from turning negative. The size check above keeps both reads in range.
  const auto number = [bytes](std::size_t at) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(at, 4)) value = value << 8 | byte;
    return value;
  };
  return std::max(number(kSignature.size()), number(kSignature.size() + 4)) <= kLongestPngSide;
}

std::optional<Bitmap> Decode(std::string_view bytes, SDL_Surface* (*load)(SDL_RWops*)) {
  const Owned<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  const Owned<SDL_Surface> loaded(stream ? load(stream.get()) : nullptr);
  if (!loaded) return std::nullopt;
  const Owned<SDL_Surface> surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface) return std::nullopt;
  Bitmap bitmap(surface->w, surface->h);
  // Copied row by row, since a surface may have unused bytes at the end of its rows.
  for (int y = 0; y < bitmap.height; ++y) std::copy_n(RowOf<Pixel>(*surface, y), bitmap.width, bitmap.Row(y));
  return bitmap;
}

// The outermost pixels are not used as sources, which keeps every neighbour in bounds. Filled
// pixels keep an alpha of 0 and so never become sources themselves: colour spreads by one pixel
// only.
void BleedColors(Bitmap& bitmap) {
  for (int y = 1; y < bitmap.height - 1; ++y) {
    Pixel* const row = bitmap.Row(y);
    for (int x = 1; x < bitmap.width - 1; ++x) {
      if (row[x].a == 0) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        Pixel* const near = row + dy * bitmap.width + x;
        for (int dx = -1; dx <= 1; ++dx) {
          if (near[dx].a == 0) near[dx] = {row[x].r, row[x].g, row[x].b, 0};
        }
      }
    }
  }
}

}  // namespace

Pixel Pixel::From(Color color) {
  const auto byte = [](float channel) {
    // Adding 0.5 rounds to the nearest, so 0.5 gives 128. A NaN fails both comparisons and gives
    // 0.
    return static_cast<std::uint8_t>(channel >= 1 ? 255 : channel > 0 ? channel * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
  return IsPngOfSensibleSize(bytes) ? Decode(bytes, IMG_LoadPNG_RW) : std::nullopt;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view text) { return Decode(text, IMG_LoadSVG_RW); }

bool Bitmap::IsOpaque() const {
  // Rounding leaves a little less than full alpha where translucent shapes lie on solid ones.
  constexpr int kSolid = 250;
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a >= kSolid; });
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
  Bitmap resized(newWidth, newHeight);
  for (int y = 0; y < newHeight; ++y) {
    const int top = y * height / newHeight;
    // When shrinking, the ranges meet without gaps: 5 rows made into 2 are split into rows 0 to 1
    // and 2 to 4. When enlarging, max keeps at least one row in each range.
    const int bottom = std::max(top + 1, (y + 1) * height / newHeight);
    for (int x = 0; x < newWidth; ++x) {
      const int left = x * width / newWidth;
      const int right = std::max(left + 1, (x + 1) * width / newWidth);
      Color sum = kClear;
      for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
          const Color color = Row(row)[column].ToColor();
          // Weighted by alpha, so that an opaque red pixel and a clear one average to red at half
          // alpha, not to a darker red.
          sum = sum + color.Shaded(color.a);
        }
      }
      // Nothing visible is covered, so the pixel stays clear and the division by the alpha is
      // avoided.
      if (sum.a == 0) continue;
      resized.Row(y)[x] =
          Pixel::From(sum.Shaded(1 / sum.a).WithAlpha(sum.a / ((bottom - top) * (right - left))));
    }
  }
  return resized;
}

Bitmap Bitmap::Padded(Edge edge) const {
  Bitmap padded(width + 2, height + 2);
  for (int y = 0; y < height; ++y) std::copy_n(Row(y), width, padded.Row(y + 1) + 1);
  if (edge == Edge::Clear || !IsOpaque()) BleedColors(padded);
  if (edge == Edge::Repeat) {
    for (int y = 1; y <= height; ++y) {
      padded.Row(y)[0] = padded.Row(y)[1];
      padded.Row(y)[width + 1] = padded.Row(y)[width];
    }
    // Whole rows are copied after the side columns are set, which fills the corners too.
    std::copy_n(padded.Row(1), padded.width, padded.Row(0));
    std::copy_n(padded.Row(height), padded.width, padded.Row(height + 1));
  }
  return padded;
}

}  // namespace pinfall::detail
