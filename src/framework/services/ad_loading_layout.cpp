/*
 * Builds in code the panel that shows while an ad loads: its own canvas, an image at the bottom
 * with a label, and a spinner turned by a looping clip.
 */
#include "engine/tween/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/services/ad_loading.h"
#include "framework/services/ads_service_base.h"

namespace pinfall {
namespace {

// Over the banner, and under the ad itself.
constexpr int kSortingOrder = 10;
constexpr float kTurnTime = 1;

void Build(SceneObject& root) {
  AddCanvas(root, kSortingOrder, SortingLayer::Overlay);
  const Place place{.at = {0, 60}, .size = {440, 100}, .anchor = Anchor::kBottom};
  SceneObject& panel = AddImage(root, "Panel", "ui/panel", place, Color::Hex(0x2f7fd0)).Object();
  AddText(panel, "Label", "Loading ad...", {.size = 44}, {.at = {40, 0}, .size = {320, 80}});

  SceneObject& spinner =
      AddImage(panel, "Spinner", "icons/spinner", {.at = {-155, 0}, .size = {68, 68}}).Object();
  // The angle follows from the clip's time alone: 0.25 s gives -90 degrees, and the end of the
  // clip gives -360, which looks the same as 0, so the loop restarts without a jump.
  const auto turn = [](SceneObject& object, float time) { object.SetLocalAngle(-360 * time / kTurnTime); };
  Animator& animator = spinner.Add<Animator>();
  animator.defaultState = "Turn";
  animator.AddClip(animator.defaultState, {.length = kTurnTime, .pose = turn, .loop = true});
}

}  // namespace

Template AdLoadingTemplate() { return {std::string(AdsServiceBase::DEFAULT_LOADING_PATH), Build}; }

}  // namespace pinfall
