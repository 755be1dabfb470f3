#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace pinfall {

// The way that content runs from its start.
enum class Flow { Down, Up, Right };

// Slides `content` through its own rectangle: by drag, with inertia and elastic ends, and by the wheel. A
// drag along its flow takes the press over from a control inside it. Lengths are in canvas units.
class ScrollView : public Component {
 public:
  Handle<UiRect> content;
  bool draggable = true;
  // The part of its speed that a fling keeps after a second.
  float decelerationRate = 0.135f;
  Event<> onScrolled;

  // Makes the object a clipped viewport with an empty child, "Content", as wide as itself. For builders.
  void Build(Flow contentFlow);

  float ViewLength() const;
  float ContentLength() const;
  // A layout group on the content can keep this up to date.
  void SetContentLength(float length);

  // How far the view is from the content's start: 0 to `MaxOffset`, and beyond while an end is stretched.
  float Offset() const { return offset; }
  float MaxOffset() const;
  // Kept within the ends. Stops any motion.
  void SetOffset(float value);
  // From 0 with the content's bottom or left end in view to 1 with its top or right end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float value);
  void StopMovement() { velocity = 0; }

  // For the pointer's dispatch. Points are in the world.
  bool Follows(Vec2 worldDirection) const;
  void BeginDrag(Vec2 point);
  void Drag(Vec2 point);
  virtual void EndDrag();
  virtual void Wheel(float notches);

 protected:
  // Moves the content for one frame in which it is not being dragged.
  virtual void Coast(float seconds);
  // After every move, and once a frame.
  virtual void OnOffsetApplied() {}
  void MoveTo(float value);
  // Puts a child of the content in the middle of a stretch of it.
  void PlaceInContent(SceneObject& child, float start, float length) const;

  // The offset's change in a second.
  float velocity = 0;

 private:
  void OnDisable() override;
  void LateUpdate() override;
  Vec2 Forward() const;
  float LengthOf(Vec2 size) const;

  Flow flow = Flow::Down;
  float offset = 0;
  bool dragging = false;
  // The offset that the drag would give with the pointer at the view's origin.
  float dragOrigin = 0;
  float lastOffset = 0;
};

// A new child that is a `ScrollView`, or one of its kinds.
template <std::derived_from<ScrollView> View = ScrollView>
View& AddScrollView(SceneObject& parent, std::string name, Flow flow, const Place& place = kFillParent) {
  View& view = AddRect(parent, std::move(name), place).template Add<View>();
  view.Build(flow);
  return view;
}

}  // namespace pinfall
