#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/local/test_banner.h"

namespace pinfall {
namespace {

constexpr float kHeight = 120;
constexpr float kAdaptiveWidth = 1080;
constexpr float kPlainWidth = 768;

void Build(SceneObject& root, BannerPosition position, bool isAdaptive) {
  AddCanvas(root, 0, SortingLayer::Overlay);
  const Anchor edge = position == BannerPosition::TOP ? Anchor::kTop : Anchor::kBottom;
  const Place place{
      .size = {isAdaptive ? kAdaptiveWidth : kPlainWidth, kHeight}, .anchor = edge, .pivot = edge.min};
  SceneObject& strip = AddBlocker(root, "Strip", Color::Hex(0x18232f), place).Object();

  AddImage(strip, "Stripes", "ui/stripes_tile", kFillParent, kWhite.WithAlpha(0.04f)).drawMode =
      DrawMode::Tiled;
  AddImage(strip, "Icon", "ui/app_icon", {.at = {-150, 0}, .size = {80, 80}});
  AddText(strip, "Label", "Test banner",
          {.size = 44, .color = Color::Hex(0xb9c6d3), .align = HorizontalAlign::Left},
          {.at = {70, 0}, .size = {310, 80}});
}

}  // namespace

Template TestBannerTemplate(BannerPosition position, bool isAdaptive) {
  return {"TestBanner", [=](SceneObject& root) { Build(root, position, isAdaptive); }};
}

}  // namespace pinfall
