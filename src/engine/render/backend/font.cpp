/*
 * Measures letters and turns them into distance fields, from one font file opened at two sizes.
 * Advances and kernings come from the large size and are divided back into ems; shapes come from
 * the small one. Each result is worked out on first request and then kept in a map, whose
 * references stay good as it grows.
 */
#include "engine/render/backend/font.h"

#include <SDL_ttf.h>

#include "engine/core/per_run.h"
#include "engine/core/resources.h"
#include "engine/render/backend/sdl.h"

namespace pinfall::detail {
namespace {

constexpr int kMeasuringSize = 1000;
constexpr int kDrawingSize = 128;
// 0.25 * 128 + 4 = 36 samples. The 4 beyond the widest outline matter because a field answers
// "far" close to its own rim.
constexpr int kMargin = static_cast<int>(Font::kWidestOutline * kDrawingSize) + 4;

PerRun<Font> font;

// Each successful call also starts the library once. The library counts its starts, so the
// destructor quits once for each font it closes.
TTF_Font* Open(int size) {
  const auto path = Resources::Find("fonts/interface.ttf");
  TTF_Font* opened = path && TTF_Init() == 0 ? TTF_OpenFont(path->c_str(), size) : nullptr;
  if (!opened) throw std::runtime_error("the font fonts/interface.ttf can't be opened");
  TTF_SetFontHinting(opened, TTF_HINTING_NONE);
  return opened;
}

}  // namespace

Font& Font::Get() { return *font; }

Font::Font() : measuring(Open(kMeasuringSize)), drawing(Open(kDrawingSize)) {}

Font::~Font() {
  for (TTF_Font* opened : {measuring, drawing}) {
    TTF_CloseFont(opened);
    TTF_Quit();
  }
}

float Font::Advance(char32_t character) {
  const auto [entry, isNew] = advances.try_emplace(character);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(measuring, character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

// Between two bars, so that the letters' own overhangs don't count.
float Font::Measure(std::u32string_view text) const {
  // Holds one 16-bit unit for each character, ended by the 0 that the library needs. Characters
  // above 0xffff don't fit; Kerning stays far below that.
  std::vector<Uint16> units{'|'};
  units.insert(units.end(), text.begin(), text.end());
  units.insert(units.end(), {'|', 0});
  int width = 0;
  TTF_SizeUNICODE(measuring, units.data(), &width, nullptr);
  return static_cast<float>(width) / kMeasuringSize;
}

// The font keeps its kerning in tables that the library applies only to whole texts.
float Font::Kerning(char32_t left, char32_t right) {
  constexpr char32_t kLastLatinLetter = 0x24f;
  if (std::max(left, right) > kLastLatinLetter) return 0;
  const auto [entry, isNew] = kernings.try_emplace({left, right});
  if (isNew) {
    const std::u32string pair{left, right};
    // Each measurement includes both bars, so only differences mean anything. If the bars take
    // 0.5, each letter 0.6 and the pair is drawn 0.08 closer, this is 1.62 - 1.1 - 1.1 + 0.5 =
    // -0.08.
    entry->second = Measure(pair) - Measure(pair.substr(0, 1)) - Measure(pair.substr(1)) + Measure({});
  }
  return entry->second;
}

const Font::Shape& Font::ShapeOf(char32_t character) {
  const auto [entry, isNew] = shapes.try_emplace(character);
  if (!isNew) return entry->second;
  const Owned<SDL_Surface> surface(TTF_RenderGlyph32_Blended(drawing, character, {255, 255, 255, 255}));
  // The empty shape stays in the map, so a letter that can't be drawn is tried only once.
  if (!surface) return entry->second;

  int left = 0, right = 0, bottom = 0, top = 0;
  TTF_GlyphMetrics32(drawing, character, &left, &right, &bottom, &top, nullptr);
  // The surface is a whole line of text, made larger where the letter sticks out of it.
  const int penX = std::max(0, -left);
  const int penY = std::max(TTF_FontAscent(drawing), top);
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  // One pixel wider than the letter on each side, then cut to the surface.
  const SDL_Rect nearLetter{penX + left - 1, penY - top - 1, right - left + 2, top - bottom + 2};
  SDL_Rect ink{};
  if (!SDL_IntersectRect(&whole, &nearLetter, &ink)) return entry->second;

  AlphaMap coverage{ink.w + 2 * kMargin, ink.h + 2 * kMargin};
  coverage.alpha.resize(static_cast<std::size_t>(coverage.width) * coverage.height);
  for (int y = 0; y < ink.h; ++y) {
    const Uint32* row = RowOf<Uint32>(*surface, ink.y + y) + ink.x;
    for (int x = 0; x < ink.w; ++x)
      coverage.alpha[(y + kMargin) * coverage.width + x + kMargin] = row[x] >> 24;
  }
  // For a letter that starts 5 pixels right of the pen, the ink begins at 4 and the pen lies at 0
  // - 4 + 36 = 32, so the letter starts at 37.
  const Vec2 pen{static_cast<float>(penX - ink.x + kMargin), static_cast<float>(penY - ink.y + kMargin)};
  return entry->second = {DistanceField(coverage), kDrawingSize, pen};
}

}  // namespace pinfall::detail
