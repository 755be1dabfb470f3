#include "engine/ui/ui.h"

#include "engine/render/camera.h"
#include "engine/ui/control.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/text.h"

namespace pinfall {
namespace {

using detail::CanvasItem;
using detail::HitTest;

constexpr float kFaintestAlpha = 0.01f;
// As a part of the view's width: a sliver at the edge of a clip is nothing that a player could hit.
constexpr float kThinnestTarget = 0.004f;
// Where a control is tried along each side, as parts of what shows of it.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

// Empty for anything but a text that shows.
std::string ReadableText(const CanvasItem& item) {
  const auto* label = dynamic_cast<const Text*>(item.graphic);
  if (!label || item.alpha * label->color.a * label->style.color.a < kFaintestAlpha || !item.VisibleBounds())
    return {};
  return StripMarkup(label->text);
}

std::string LabelOf(const SceneObject& control, const std::vector<CanvasItem>& items) {
  for (const CanvasItem& item : items) {
    if (!item.graphic || !item.graphic->Object().IsUnder(control)) continue;
    if (std::string text = ReadableText(item); !text.empty()) return text;
  }
  return {};
}

std::optional<Vec2> PointThatReaches(const SceneObject& control, const CanvasItem& item,
                                     const HitTest& test) {
  const std::optional<Rect> visible = item.VisibleBounds();
  const float thinnest = kThinnestTarget * Camera::View().Size().x;
  if (!visible || std::min(visible->Size().x, visible->Size().y) < thinnest) return std::nullopt;
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      const Vec2 point = visible->min + visible->Size() * Vec2{x, y};
      if (HitTest::Receiver(test.At(point)) == &control) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<ReachableControl> Ui::ReachableControls() {
  const std::vector<CanvasItem> items = detail::AllCanvasItems();
  const HitTest test(items);
  std::vector<ReachableControl> controls;
  for (const CanvasItem& item : test.Blockers()) {
    SceneObject* object = HitTest::Receiver(&item);
    if (!object || !object->Get<Control>() ||
        std::ranges::count(controls, object, &ReachableControl::object) > 0)
      continue;
    if (const auto point = PointThatReaches(*object, item, test))
      controls.push_back({object, LabelOf(*object, items), Camera::WorldToScreen(*point)});
  }
  return controls;
}

std::vector<std::string> Ui::VisibleTexts() {
  std::vector<std::string> texts;
  for (const CanvasItem& item : detail::AllCanvasItems()) {
    if (std::string text = ReadableText(item); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

}  // namespace pinfall
