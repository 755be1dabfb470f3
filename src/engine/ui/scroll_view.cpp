/*
 * Slides a content rectangle through a clipped view along one axis. Offsets count from the
 * content's start in the direction of `Forward`, and drags, wheel steps, flings and direct jumps
 * all apply theirs through `MoveTo`. During a drag `LateUpdate` measures the speed, and afterwards
 * `Coast` uses it up and pulls a stretched end back. `Build` must run first, since it makes the
 * content.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace pinfall {
namespace {

constexpr float kMaxSpeed = 6000;
constexpr float kRestSpeed = 5;
constexpr float kWheelStep = 140;
// How quickly the measured speed follows the finger, and a stretched end springs back, for each second.
constexpr float kSpeedResponse = 20;
constexpr float kSpringRate = 14;
// Beyond an end a fling dies this much faster than the spring pulls.
constexpr float kOverrunBrake = 2;
// The furthest that an end stretches, as a part of the view.
constexpr float kMaxStretch = 0.3f;

}  // namespace

void ScrollView::Build(Flow contentFlow) {
  flow = contentFlow;
  Object().Add<ClipMask>();
  // Made before the content, so that it lies behind it and stops the pointer in the gaps.
  AddBlocker(Object(), "Backdrop");
  // The pivot lies on the edge where the flow starts, so the content grows away from it.
  const Place start = flow == Flow::Down ? Place{.anchor = {{0, 1}, {1, 1}}, .pivot = {0.5f, 1}}
                      : flow == Flow::Up ? Place{.anchor = {{0, 0}, {1, 0}}, .pivot = {0.5f, 0}}
                                         : Place{.anchor = {{0, 0}, {0, 1}}, .pivot = {0, 0.5f}};
  content = AddRect(Object(), "Content", start).Require<UiRect>();
}

Vec2 ScrollView::Forward() const {
  return flow == Flow::Right ? Vec2{1, 0} : Vec2{0, flow == Flow::Up ? 1.0f : -1.0f};
}

float ScrollView::LengthOf(Vec2 size) const { return flow == Flow::Right ? size.x : size.y; }
float ScrollView::ViewLength() const { return LengthOf(Object().Require<UiRect>().Size()); }
float ScrollView::ContentLength() const { return LengthOf(content->Size()); }
float ScrollView::MaxOffset() const { return std::max(0.0f, ContentLength() - ViewLength()); }

void ScrollView::SetContentLength(float length) {
  // Zero across the flow, where the anchor spans the view.
  content->SetSize(flow == Flow::Right ? Vec2{length, 0} : Vec2{0, length});
}

void ScrollView::PlaceInContent(SceneObject& child, float start, float length) const {
  // Flowing down, a start of 100 and a length of 50 put the centre at (0, -125).
  child.GetOrAdd<UiRect>().SetCenter(Forward() * (start + length / 2));
}

void ScrollView::SetOffset(float value) {
  // Otherwise the speed of an earlier fling would carry the content on from the new place.
  StopMovement();
  MoveTo(std::clamp(value, 0.0f, MaxOffset()));
}

float ScrollView::NormalizedPosition() const {
  const float part = MaxOffset() > 0 ? Clamp01(offset / MaxOffset()) : 0;
  // Flowing down, 1 is the start and 0 the end. Content that fits the view gives 1.
  return flow == Flow::Down ? 1 - part : part;
}

void ScrollView::SetNormalizedPosition(float value) {
  SetOffset((flow == Flow::Down ? 1 - value : value) * MaxOffset());
}

void ScrollView::MoveTo(float value) {
  // A view without length can give 0 / 0 in `Drag`; the old offset then stays.
  if (!std::isfinite(value)) return;
  const bool moves = std::exchange(offset, value) != value;
  content->Object().SetLocalPosition(Forward() * -offset);
  // Called even when nothing moved, as `RecyclingList` relies on it to fill its cells after a
  // reload.
  OnOffsetApplied();
  if (moves) onScrolled.Raise();
}

bool ScrollView::Follows(Vec2 worldDirection) const {
  const Vec2 direction = Object().WorldMatrix().Inverse().Direction(worldDirection);
  // True within 45 degrees of the flow, forwards or backwards, as seen in the view's own space.
  return draggable && std::abs(Dot(direction, Forward())) >= std::abs(Cross(direction, Forward()));
}

void ScrollView::BeginDrag(Vec2 point) {
  StopMovement();
  dragging = true;
  lastOffset = offset;
  // The sum stays the same while the content sticks to the finger: at offset 100 with the finger
  // at 30 it is 130, and a finger moved to 10 gives offset 120.
  dragOrigin = offset + Dot(Object().ToLocal(point), Forward());
}

void ScrollView::Drag(Vec2 point) {
  if (!dragging || !draggable) return;
  const float wanted = dragOrigin - Dot(Object().ToLocal(point), Forward());
  const float allowed = std::clamp(wanted, 0.0f, MaxOffset());
  const float limit = kMaxStretch * ViewLength();
  // Past an end the content follows at about half the finger's pace, then less and less. In a view
  // of 1000 the limit is 300, and pulling 60 too far stretches it by about 30.
  MoveTo(allowed + limit * std::tanh((wanted - allowed) / (2 * limit)));
}

void ScrollView::EndDrag() { dragging = false; }

void ScrollView::Wheel(float notches) {
  SetOffset(offset + notches * kWheelStep * (flow == Flow::Up ? 1.0f : -1.0f));
}

void ScrollView::OnDisable() {
  dragging = false;
  StopMovement();
}

void ScrollView::LateUpdate() {
  const float seconds = Time::RealDelta();
  // Also keeps the speed below from a division by zero.
  if (!content || seconds <= 0) return;
  if (!dragging) return Coast(seconds);
  // The exchange hands over the last frame's offset and stores this one for the next.
  const float speed =
      std::clamp((offset - std::exchange(lastOffset, offset)) / seconds, -kMaxSpeed, kMaxSpeed);
  // Smoothed, so that one uneven frame does not decide the fling. A sixtieth of a second takes a
  // third of the new speed, and 0.05 seconds or more take it whole.
  velocity = Lerp(velocity, speed, Clamp01(seconds * kSpeedResponse));
}

void ScrollView::Coast(float seconds) {
  const float end = std::clamp(offset, 0.0f, MaxOffset());
  const float spring = std::exp(-kSpringRate * seconds);
  // Inside the ends `offset` equals `end` and the normal slowing applies. Powers of the time keep
  // both cases independent of the frame rate.
  velocity *= offset == end ? std::pow(decelerationRate, seconds) : std::pow(spring, kOverrunBrake);
  if (std::abs(velocity) < kRestSpeed) StopMovement();
  const float stretch = (offset - end) * spring;
  // A stretch below half a unit is dropped, since the decay alone would only come near the end.
  MoveTo(end + (std::abs(stretch) < 0.5f ? 0 : stretch) + velocity * seconds);
}

}  // namespace pinfall
