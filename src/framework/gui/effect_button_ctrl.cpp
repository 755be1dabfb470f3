/*
 * Scales and fades a button while it is held. `Init` captures the resting scale and opacity, and
 * later tweens aim at values worked out from these and not from the pose of the moment, so quick
 * repeated presses do not drift.
 */
#include "framework/gui/effect_button_ctrl.h"

#include "engine/tween/tweens.h"

namespace pinfall {
namespace {

constexpr float kPressedOpacity = 0.5f;

}  // namespace

void EffectButtonCtrl::Init() {
  // Running tweens end before the resting values are read, or a half-pressed pose would be taken
  // for the rest.
  if (graphicColor) Tweens::KillAll(*graphicColor);
  if (objBtnScale) Tweens::KillAll(*objBtnScale);
  if (!objBtnScale) objBtnScale = Object();
  if (!graphicColor) graphicColor = Object().Get<Graphic>();

  if (scaleOption.useFixedValue) objBtnScale->SetLocalScale(scaleOption.fixedValue);
  currentScale = objBtnScale->LocalScale();
  if (graphicColor && !useConstantAlpha) currentA = graphicColor->color.a;
}

void EffectButtonCtrl::OnMyPress() {
  if (playSfx && hooks->playSound) hooks->playSound();
  if (hooks->doHaptic) hooks->doHaptic();
  ScaleTo(currentScale + scaleAdd);
  OnMyEnter();
}

void EffectButtonCtrl::OnMyReturn() {
  ScaleTo(currentScale);
  OnMyExit();
}

// A resting opacity of 0.8 fades to 0.4.
void EffectButtonCtrl::OnMyEnter() { FadeTo(currentA * kPressedOpacity); }
void EffectButtonCtrl::OnMyExit() { FadeTo(currentA); }

void EffectButtonCtrl::ScaleTo(Vec2 scale) {
  scaling.Kill();
  if (objBtnScale) scaling = Tweens::Scale(*objBtnScale, scale, duration).SetRealTime();
}

void EffectButtonCtrl::FadeTo(float alpha) {
  if (!useAlpha || !graphicColor) return;
  fading.Kill();
  fading = Tweens::Fade(*graphicColor, alpha, duration).SetRealTime();
}

}  // namespace pinfall
