/*
 * Builds dimmed screens and popups and poses them on their way in and out. `AddDimmedScreen`
 * prepares the root and gives it a `PopupMotion`; `AddPopup` puts the frame, title plate and close
 * button into the body. The motion is driven either by its own tween on enabling or by the two
 * clips, and both ways in share `PoseIn`, so they look the same.
 */
#include "screens/kit/popup.h"

#include "engine/tween/tweens.h"
#include "screens/kit/buttons.h"
#include "screens/kit/labels.h"

namespace pinfall {
namespace {

constexpr float kShowSeconds = 0.28f;
constexpr float kHideSeconds = 0.12f;
constexpr float kScaleBeforeShow = 0.6f;
constexpr float kScaleAfterHide = 0.85f;
// The fade is over this many times sooner than the zoom.
constexpr float kFadeLead = 2.5f;
// Beside the title plate, for the close button.
constexpr float kTitleMargin = 140;

}  // namespace

AnimationClip PopupMotion::ShowClip() {
  return {kShowSeconds, [](SceneObject& object, float seconds) {
            // The motion is looked up at each pose, so the clip holds no object and can serve any
            // popup. Dividing by the length gives progress from 0 to 1: 0.14 s is 0.5.
            if (auto* motion = object.GetInChildren<PopupMotion>()) motion->PoseIn(seconds / kShowSeconds);
          }};
}

AnimationClip PopupMotion::HideClip() {
  return {kHideSeconds, [](SceneObject& object, float seconds) {
            if (auto* motion = object.GetInChildren<PopupMotion>()) motion->PoseOut(seconds / kHideSeconds);
          }};
}

void PopupMotion::OnEnable() {
  // With the flag cleared, the pose is left to the clips. Otherwise tween and clip would both
  // write the same alpha and scale.
  if (!popsInOnEnable) return;
  // Poses the start at once, so that the popup is not seen at full size before the tween's first
  // step. Tweens left from an earlier activation are then stopped, or two would pose it together.
  PoseIn(0);
  Tweens::KillAll(*this);
  // Linear, because `PoseIn` does the easing itself; a curve here would ease twice.
  Tweens::Value(*this, 0, 1, kShowSeconds, [this](float progress) { PoseIn(progress); })
      .SetEase(Ease::Linear)
      .SetRealTime();
}

void PopupMotion::PoseIn(float progress) {
  // Undoes what `PoseOut` left behind, so that a popup shown again answers presses.
  group->interactable = true;
  // Fully opaque at progress 0.4, about 0.11 s in, while the zoom still runs. The clamp holds it
  // at 1 from there.
  group->alpha = Clamp01(progress * kFadeLead);
  body->SetLocalScale(Lerp(kScaleBeforeShow, 1.0f, Eased(Ease::OutBack, progress)));
}

void PopupMotion::PoseOut(float progress) {
  group->interactable = false;
  group->alpha = 1 - progress;
  body->SetLocalScale(Lerp(1.0f, kScaleAfterHide, Eased(Ease::InQuad, progress)));
}

SceneObject& AddDimmedScreen(SceneObject& root) {
  if (!root.GetInParent<Canvas>()) AddCanvas(root);
  if (!root.Get<UiRect>()) SetRect(root, kFillParent);
  // The dimmer is a child of the root, not of the body, so it fades with the group but does not
  // zoom and bare the screen's edges.
  AddBlocker(root, "Dimmer", Palette::kDimmer);
  SceneObject& body = AddRect(root, "Body");
  root.Add<PopupMotion>(root.GetOrAdd<CanvasGroup>(), body);
  return body;
}

PopupParts AddPopup(SceneObject& root, const PopupOptions& options) {
  SceneObject& body = AddDimmedScreen(root);
  SceneObject& frame = AddImage(body, "Frame", "ui/popup_frame", {options.at, options.size}).Object();
  // The margin is kept on both sides: a frame 900 wide gets a plate of 620. The height of 0 asks
  // for the plate's usual one.
  const Labelled plate = AddTitlePlate(frame, options.title, options.hue,
                                       {{0, -8}, {options.size.x - 2 * kTitleMargin, 0}, Anchor::kTop});
  // The plate is hidden rather than left out, so the returned title is valid even when it is
  // empty.
  plate.object.SetActive(!options.title.empty());
  Button* close =
      options.closeButton ? &AddCloseButton(frame, {.at = {-36, -24}, .anchor = Anchor::kTopRight}) : nullptr;
  return {body, frame, plate.text, close};
}

}  // namespace pinfall
