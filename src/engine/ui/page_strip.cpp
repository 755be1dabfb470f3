/*
 * Turns a scroll view into one that rests on whole pages. `page` is the target, and `Coast` draws
 * the offset towards it while no drag is on. A release and the wheel only choose a new target
 * through `GoToPage`.
 */
#include "engine/ui/page_strip.h"

namespace pinfall {
namespace {

constexpr float kGlideRate = 12;
// A release counts as if the drag had gone on at its speed for this long.
constexpr float kFlingSeconds = 0.25f;

}  // namespace

void PageStrip::Setup() {
  std::vector<SceneObject*> pages = content->Object().Children();
  std::erase_if(pages, [](const SceneObject* child) { return !child->IsActive(); });
  pageCount = static_cast<int>(pages.size());
  const float length = ViewLength();
  SetContentLength(length * static_cast<float>(pageCount));

  float start = 0;
  for (SceneObject* child : pages) {
    SetRect(*child, {.size = Object().Require<UiRect>().Size()});
    PlaceInContent(*child, start, length);
    start += length;
  }
  // The inner `max` keeps the range valid when there are no pages.
  page = std::clamp(startingPage, 0, std::max(0, pageCount - 1));
  // Needs the content length set above, because the offset is clamped to it.
  SetOffset(length * static_cast<float>(page));
}

void PageStrip::GoToPage(int index) {
  const int before = std::exchange(page, std::clamp(index, 0, std::max(0, pageCount - 1)));
  if (page != before) onPageCentered.Raise(page, before);
}

void PageStrip::EndDrag() {
  ScrollView::EndDrag();
  // In a view of 1000, an offset of 1300 at a speed of 1000 counts as 1550 and goes to page 2; at
  // rest it would go to page 1.
  const auto nearest = static_cast<int>(std::lround((Offset() + velocity * kFlingSeconds) / ViewLength()));
  // However hard the fling, it moves one page at most.
  GoToPage(std::clamp(nearest, page - 1, page + 1));
}

void PageStrip::Wheel(float notches) { GoToPage(page + (notches < 0 ? 1 : -1)); }

void PageStrip::Coast(float seconds) {
  const float target = ViewLength() * static_cast<float>(page);
  // The exponential makes the glide independent of the frame rate: a sixtieth of a second leaves
  // about 0.82 of the way. The last half unit is dropped, so that it arrives.
  const float left = (Offset() - target) * std::exp(-kGlideRate * seconds);
  MoveTo(target + (std::abs(left) < 0.5f ? 0 : left));
}

}  // namespace pinfall
