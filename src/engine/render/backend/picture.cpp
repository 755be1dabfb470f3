/*
 * Loads a picture's source when it is first needed and draws it at a requested density. Packaged
 * pictures are SVG text whose root element loses its size and is given a new one for each drawing;
 * others arrive as finished pixels and are only resized. Loading is guarded by a mutex.
 */
#include "engine/render/backend/picture.h"

#include <fmt/core.h>

#include "engine/core/culture.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"

namespace pinfall::detail {
namespace {

constexpr float kLongestSide = 4094;

// Removes an attribute of the root element, and answers with its numbers.
std::vector<float> TakeNumbers(std::string& svgTail, std::string_view attribute) {
  const std::string opening = fmt::format(" {}=\"", attribute);
  const std::size_t start = svgTail.find(opening);
  // Also true when the attribute is missing, as npos is the largest value. Otherwise it keeps the
  // search within the root element.
  if (start >= svgTail.find('>')) return {};
  const std::size_t first = start + opening.size();
  const std::size_t end = svgTail.find('"', first);
  std::vector<float> numbers;
  for (const std::string& word : Split(svgTail.substr(first, end - first), ' ')) {
    if (const auto number = Culture::Invariant().ParseFloat(word)) numbers.push_back(*number);
  }
  // Width and height have to go, because Rasterise writes its own and an element may not carry an
  // attribute twice.
  svgTail.erase(start, end + 1 - start);
  return numbers;
}

Picture::Source ReadSvg(const std::string& name) {
  constexpr std::string_view kRoot = "<svg";
  const auto text = Resources::LoadText(fmt::format("art/{}.svg", name));
  if (!text) throw std::runtime_error(fmt::format("the picture {} is missing", name));

  Picture::Source source;
  if (const std::size_t root = text->find(kRoot); root != std::string::npos) {
    source.svgTail = text->substr(root + kRoot.size());
  }
  const std::vector<float> width = TakeNumbers(source.svgTail, "width");
  const std::vector<float> height = TakeNumbers(source.svgTail, "height");
  if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) {
    throw std::runtime_error(fmt::format("the picture {} has no size", name));
  }
  source.size = {width[0], height[0]};
  if (const auto pivot = TakeNumbers(source.svgTail, "data-pivot"); pivot.size() == 2) {
    // The file counts down from the top, the pivot up from the bottom, both as shares: "16 8" in a
    // picture of 64 by 32 becomes 0.25, 0.75.
    source.pivot = {pivot[0] / source.size.x, 1 - pivot[1] / source.size.y};
  }
  if (const auto border = TakeNumbers(source.svgTail, "data-border"); border.size() == 4) {
    source.border = {border[0], border[1], border[2], border[3]};
  }
  return source;
}

}  // namespace

Picture::Picture(std::string name, Bitmap decoded) : name(std::move(name)), isPackaged(false) {
  const Vec2 size{static_cast<float>(decoded.width), static_cast<float>(decoded.height)};
  // With the source already set, Load never looks for a file. The size is read before the pixels
  // are moved away.
  source = Source{.size = size, .decoded = std::move(decoded)};
}

const Picture::Source& Picture::Load() {
  const std::scoped_lock lock(mutex);
  // If reading throws, the source stays empty and the next call tries again.
  if (!source) source = ReadSvg(name);
  return *source;
}

Bitmap Picture::Rasterise(float density) {
  const Source& loaded = Load();
  // 2000 by 1000 at density 3 is held to 2.047, which makes 4094 by 2047.
  density = std::min(density, kLongestSide / std::max(loaded.size.x, loaded.size.y));
  // Finished pixels are never enlarged, since that would add no detail.
  if (!isPackaged) density = std::min(density, 1.0f);
  const int width = std::max(1, static_cast<int>(std::lround(loaded.size.x * density)));
  const int height = std::max(1, static_cast<int>(std::lround(loaded.size.y * density)));
  if (!isPackaged) return loaded.decoded.Resized(width, height);

  // Stretching the view box over whole pixels leaves no half-covered last row or column.
  auto bitmap = Bitmap::FromSvg(
      fmt::format(R"(<svg width="{}" height="{}" viewBox="0 0 {} {}" preserveAspectRatio="none"{})", width,
                  height, loaded.size.x, loaded.size.y, loaded.svgTail));
  if (!bitmap) throw std::runtime_error(fmt::format("the picture {} can't be drawn", name));
  return std::move(*bitmap);
}

}  // namespace pinfall::detail
