#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui.h"

namespace pinfall {

// A button's answer to a press: it shrinks, may fade, sounds and ticks. Goes on the button's own object.
class EffectButtonCtrl : public Component, public PointerHandler {
 public:
  // The game's sound and haptics. A hook that is not set is skipped.
  struct Hooks {
    Action playSound;
    Action doHaptic;
  };
  static inline PerRun<Hooks> hooks;

  struct ScaleOption {
    Vec2 fixedValue{1, 1};
    // Rests at `fixedValue`, and not at the scale that the target has as it wakes.
    bool useFixedValue = false;
  };

  // Its own object and graphic unless set.
  Handle<SceneObject> objBtnScale;
  Handle<Graphic> graphicColor;
  float duration = 0.2f;
  ScaleOption scaleOption;
  // Added to the resting scale while pressed.
  Vec2 scaleAdd{-0.1f, -0.1f};
  bool useAlpha = false;
  // Keeps `currentA`, the resting opacity, in place of the graphic's.
  bool useConstantAlpha = false;
  float currentA = 1;
  bool playSfx = true;

  // Reads the resting scale and opacity. Runs as the component wakes.
  void Init();
  void UpdateCurrentAlpha(float alpha) { currentA = alpha; }

  void OnMyPress();
  void OnMyEnter();
  void OnMyReturn();
  void OnMyExit();

  void OnPointerDown(Vec2 /*point*/) override { OnMyPress(); }
  // Covers a click, and a press that a scroll view takes over.
  void OnPointerUp() override { OnMyReturn(); }
  void OnPointerExit() override { OnMyReturn(); }

 private:
  void Awake() override { Init(); }
  void ScaleTo(Vec2 scale);
  void FadeTo(float alpha);

  Vec2 currentScale{1, 1};
  Tween scaling;
  Tween fading;
};

}  // namespace pinfall
