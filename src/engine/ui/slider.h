#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace pinfall {

// Picks a number by a position along its rectangle, from left to right.
class Slider : public Control {
 public:
  Event<float> onValueChanged;
  // Either may be empty. The knob is a child, and is anchored at the value.
  Handle<Image> fill;
  Handle<UiRect> knob;

  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  // Brings the value into the new range without raising `onValueChanged`.
  void SetRange(float min, float max);

  float Value() const { return value; }
  // Kept within the range. Raises `onValueChanged` when the value changes.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);

  void OnPointerDown(Vec2 point) override { OnPointerMove(point); }
  void OnPointerMove(Vec2 point) override;
  bool KeepsPress() const override { return true; }

 private:
  void Awake() override { SetValueWithoutNotify(value); }

  float minValue = 0;
  float maxValue = 1;
  float value = 0;
};

}  // namespace pinfall
