/*
 * Chooses between two presets of quality and screen size. The chosen quality is held for
 * `CurrentQuality`, while sizes and vertical sync are written to the display as wishes, not
 * applied here. `RefreshResolution` only picks the preset; `UpdateScreenResolution` fits it to the
 * shape of the screen.
 */
#include "framework/utils/x_settings.h"

#include <cmath>

#include "engine/render/display.h"

namespace pinfall {
namespace {

using Quality = XSettings::Quality;

constexpr Quality kHighQuality{.level = 0,
                               .castsHardShadows = true,
                               .usesDistanceShadowMask = true,
                               .shadowResolution = Quality::ShadowResolution::Medium,
                               .antiAliasingSamples = 2,
                               .bonesPerVertex = 2};
constexpr Quality kLowQuality{.level = 1, .usesDistanceShadowMask = true};
constexpr Display::Resolution kHighResolution{1920, 1080};
constexpr Display::Resolution kLowResolution{1280, 720};
// A height that comes closer than this to the standard one is taken for it.
constexpr int kHeightSlack = 4;

PerRun<Quality> quality;
PerRun<std::optional<Display::Resolution>> firstSize;

}  // namespace

void XSettings::SetQualitySettings(STATE state) {
  *quality = state == STATE::high ? kHighQuality : kLowQuality;
  Display::Current().wantedVerticalSync = false;
}

const Quality& XSettings::CurrentQuality() { return *quality; }

void XSettings::RefreshResolution(STATE state, bool force) {
  const auto [width, height] = state == STATE::high ? kHighResolution : kLowResolution;
  UpdateScreenResolution(width, height, force);
}

void XSettings::UpdateScreenResolution(int maxWidth, int defautHeight, bool force) {
  const Display::Resolution screen = Display::Current().size;
  if (screen.width <= maxWidth && !force) return;
  // Keeps the screen's proportions at the new width. A 1360x768 screen brought to 1280 gets 1280 *
  // 768 / 1360, rounded to 723; that is 3 away from 720, within the slack, so the height becomes
  // 720.
  int height = static_cast<int>(std::lrint(static_cast<float>(maxWidth) * screen.height / screen.width));
  if (std::abs(height - defautHeight) < kHeightSlack) height = defautHeight;
  Display::Current().wantedFullScreen = {maxWidth, height};
}

void XSettings::SetResolutionPercent(float percent) {
  // The first size stays the base, so shares don't compound: asking for 0.5 twice on 1920x1080
  // gives 960x540 both times.
  if (!*firstSize) *firstSize = Display::Current().size;
  const auto [width, height] = **firstSize;
  Display::Current().wantedFullScreen = {static_cast<int>(width * percent),
                                         static_cast<int>(height * percent)};
}

}  // namespace pinfall
