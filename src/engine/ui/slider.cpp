/*
 * Turns a pointer position into a number in a range, and shows that number on the fill and the
 * knob.
 */
#include "engine/ui/slider.h"

namespace pinfall {

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = std::max(min, max);
  SetValueWithoutNotify(value);
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  // NaN leaves the value alone. In a range of 10 to 20, 15 gives a part of 0.5; an empty range
  // gives 0 instead of dividing by zero.
  if (!std::isnan(newValue)) value = std::clamp(newValue, minValue, maxValue);
  const float part = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
  if (fill) fill->fillAmount = part;
  if (knob) knob->SetAnchor({{part, 0.5f}});
}

void Slider::OnPointerMove(Vec2 point) {
  const Rect track = Object().Require<UiRect>().LocalRect();
  SetValue(Lerp(minValue, maxValue, Clamp01((Object().ToLocal(point).x - track.min.x) / track.Size().x)));
}

}  // namespace pinfall
