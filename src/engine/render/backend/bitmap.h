#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace pinfall::detail {

// Alpha is not premultiplied.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Pixel From(Color color);
  Color ToColor() const { return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

// What a filter finds just outside a bitmap: nothing, so that the edge is smooth at any angle, or the edge
// again, so that pictures which touch show no seam.
enum class Edge { Clear, Repeat };

// Rows run from the top. Any thread.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  static std::optional<Bitmap> FromPng(std::string_view bytes);
  // At the size that the document gives.
  static std::optional<Bitmap> FromSvg(std::string_view text);

  Pixel* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const Pixel* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }

  bool IsOpaque() const;
  // Each new pixel is the average of those that it covers.
  Bitmap Resized(int newWidth, int newHeight) const;
  // One pixel larger all round. Clear pixels take a neighbour's colour, or filtering would darken edges.
  Bitmap Padded(Edge edge) const;
};

}  // namespace pinfall::detail
