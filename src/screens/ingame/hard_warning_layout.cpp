/*
 * Builds the banner that announces a hard stage, and its two animations. A single pose function
 * places the band and sets the dimmer from one number, the sweep. The show clip runs that number
 * from -1 to 0 and the hide clip from 0 to 1, so the second picks up where the first stops.
 */
#include "engine/tween/ease.h"
#include "puzzle/session/game_manager.h"
#include "screens/ingame/game_scene.h"
#include "screens/kit/kit.h"

namespace pinfall {
namespace {

constexpr float kShowSeconds = 0.4f;
constexpr float kHideSeconds = 0.45f;
constexpr Vec2 kBandSize{1500, 400};
constexpr float kStripeHeight = 60;
constexpr float kTilt = 6;

SceneObject& AddBand(SceneObject& parent) {
  SceneObject& band = AddFill(parent, "Band", Color::Hex(0xd7303f), {{0, 60}, kBandSize}).Object();
  band.SetLocalAngle(kTilt);
  AddImage(band, "Light", "ui/gradient_vertical", kFillParent, Palette::kRed);
  for (const float side : {-1.0f, 1.0f}) {
    AddImage(band, "Stripe", "ui/hazard_tile", {{0, side * kBandSize.y / 2}, {kBandSize.x, kStripeHeight}})
        .drawMode = DrawMode::Tiled;
  }
  AddText(band, "Title", "HARD STAGE", OutlinedText(136, Hue::Red), {{0, -40}, {940, 180}});
  AddPulse(AddIcon(band, "Skull", "icons/skull", {0, 200}, 290).Object(), 0.1f, 0.5f);
  return band;
}

}  // namespace

void AddHardWarning(SceneObject& canvas, GameManager& manager) {
  SceneObject& warning = AddRect(canvas, "HardWarning");
  Image& dimmer = AddBlocker(warning, "Dimmer", Color::Hex(0x3a0610));
  SceneObject& band = AddBand(warning);

  // The band sweeps in from the left at -1, stands at 0, and has left to the right at 1.
  const auto pose = [&dimmer, &band, rest = band.LocalPosition()](float sweep) {
    // The dimmer follows the band: 0 at either end, 0.3 halfway and 0.6 when the band stands
    // still.
    dimmer.color.a = 0.6f * (1 - std::abs(sweep));
    // The shift is turned by the band's own tilt, so it slides along its length. It is added to
    // the resting place saved at build time, so repeated plays do not drift.
    band.SetLocalPosition(rest + Vec2{sweep * kBandSize.x, 0}.Rotated(kTilt));
  };
  auto& animator = warning.Add<Animator>();
  animator.AddClip(GameManager::kWarningShow, {kShowSeconds, [pose](SceneObject&, float seconds) {
                                                 // OutBack overshoots, so the band passes its place
                                                 // slightly before it settles.
                                                 pose(Eased(Ease::OutBack, seconds / kShowSeconds) - 1);
                                               }});
  animator.AddClip(GameManager::kWarningHide, {kHideSeconds, [pose](SceneObject&, float seconds) {
                                                 pose(Eased(Ease::InBack, seconds / kHideSeconds));
                                               }});
  manager.hardLevelAnimation = animator;
  warning.SetActive(false);
}

}  // namespace pinfall
