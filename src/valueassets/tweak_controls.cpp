/*
 * Ties toggles and sliders to the assets that they edit. Init copies the asset's value into the
 * widget, remembers it for a revert and starts listening; OnDisable stops listening. While a
 * control listens, the widget's changes pass through OnToggle or OnSlider into the asset. Values
 * travel from asset to widget without notifying, so that filling a control does not write to its
 * asset.
 */
#include "valueassets/tweak_controls.h"

#include <cmath>

namespace pinfall {
namespace {

// Slider positions this close to a whole number count as on it.
constexpr float kSnapTolerance = 0.01f;
// The steps of a float slider: about a hundred across its range.
constexpr float kStepsExponent = 2;

// To the nearest whole number, a half going to the even one.
float RoundHalfEven(float value) { return std::nearbyint(value); }

std::string FloatText(float value) { return Culture::Current().Format(value); }

}  // namespace

void VToggle::Validate() {
  VAssetConfig::Validate();
  if (toggle && asset) toggle->SetIsOnWithoutNotify(asset->Value());
  Init();
}

void VToggle::Init() {
  if (!asset || !toggle) return;
  revertValue = asset->Value();
  toggle->SetIsOnWithoutNotify(revertValue);
  toggle->onValueChanged.Add(this, &VToggle::OnToggle);
}

void VToggle::OnToggle(bool value) {
  if (asset) asset->Set(value);
}

void VToggle::OnDisable() {
  if (toggle) toggle->onValueChanged.Remove(this, &VToggle::OnToggle);
}

void VIntSlider::Validate() {
  VAssetConfig::Validate();
  if (slider && asset) {
    slider->Object().name = asset->name;
    slider->SetRange(static_cast<float>(asset->min), static_cast<float>(asset->max));
    slider->SetValueWithoutNotify(static_cast<float>(asset->Value()));
    ShowValue(FloatText(slider->Value()));
  }
  // Init comes after the range is set, and does nothing while the asset or the slider is missing.
  Init();
}

void VIntSlider::Init() {
  if (!asset || !slider) return;
  revertValue = static_cast<float>(asset->Value());
  slider->SetValueWithoutNotify(revertValue);
  slider->onValueChanged.Add(this, &VIntSlider::OnSlider);
  ShowValue(FloatText(slider->Value()));
}

void VIntSlider::OnSlider(float value) {
  if (!slider) return;
  const float whole = RoundHalfEven(value);
  // At 2.4 the handle is moved to 2, while 2.005 is left where it is. If the move calls back here,
  // the value is already whole and is not moved again.
  if (std::abs(value - whole) >= kSnapTolerance) slider->SetValue(whole);
  const int n = static_cast<int>(whole);
  ShowValue(std::to_string(n));
  if (asset) asset->Set(n);
}

void VIntSlider::OnClickRevert() {
  // This uses the notifying setter, so that OnSlider carries the old value on to the label and the
  // asset.
  if (slider) slider->SetValue(revertValue);
}

void VIntSlider::OnDisable() {
  if (slider) slider->onValueChanged.Remove(this, &VIntSlider::OnSlider);
}

void VIntSlider::ShowValue(std::string text) {
  if (valueTf) valueTf->text = std::move(text);
}

// The base Validate fills only the label, so the name and the range are taken from the asset here,
// before Init works with them.
void VSlider::Start() {
  if (!slider || !asset) return;
  slider->Object().name = asset->name;
  slider->SetRange(asset->min, asset->max);
  slider->SetValueWithoutNotify(asset->Value());
  if (valueTf) valueTf->text = FloatText(slider->Value());
  Init();
}

void VSlider::Init() {
  if (!asset || !slider) return;
  revertValue = asset->Value();
  slider->SetValueWithoutNotify(revertValue);
  slider->onValueChanged.Add(this, &VSlider::OnSlider);
  if (valueTf) valueTf->text = FloatText(slider->Value());
  if (accuracy == 0) {
    // A slider without a range cannot move, and whole steps serve it.
    const float range = slider->MaxValue() - slider->MinValue();
    // A range of 2 gives ceil(2 - 0.30) = 2, so 100 steps per unit. A range of 1000 gives -1, so
    // 0.1 steps per unit, or a step of 10.
    accuracy = range > 0 ? std::pow(10.0f, std::ceil(kStepsExponent - std::log10(range))) : 1;
  }
}

void VSlider::OnSlider(float value) {
  if (!slider) return;
  // With an accuracy of 100, 0.237 becomes 23.7, then 24, then 0.24. Only the label and the asset
  // get the stepped value; the handle stays under the finger.
  const float stepped = RoundHalfEven(value * accuracy) / accuracy;
  if (valueTf) valueTf->text = FloatText(stepped);
  if (asset) asset->Set(stepped);
}

void VSlider::OnClickRevert() {
  if (slider) slider->SetValue(revertValue);
}

void VSlider::OnDisable() {
  if (slider) slider->onValueChanged.Remove(this, &VSlider::OnSlider);
}

}  // namespace pinfall
