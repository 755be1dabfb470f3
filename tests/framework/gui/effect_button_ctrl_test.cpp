/*
 * Holds, leaves and quickly taps a button that has the press effect, and checks that its scale and
 * alpha change while it is pressed and return exactly to their resting values.
 */
#include "framework/gui/effect_button_ctrl.h"

#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

using EffectButtonCtrlTest = EngineTest;

TEST_F(EffectButtonCtrlTest, ShrinksWhilePressedAndAlwaysComesBackToRest) {
  SceneObject& canvas = AddCanvas(SceneObject::Create("Canvas")).Object();
  SceneObject& button = AddButton(canvas, "Play", "ui/button_green", {.size = {300, 140}}).Object();
  // A resting scale other than 1 shows that the shrink is relative: 2 * 0.95 = 1.9.
  button.SetLocalScale(2);
  button.Add<EffectButtonCtrl>().useAlpha = true;
  const Color& color = button.Require<Graphic>().color;
  std::string feedback;
  *EffectButtonCtrl::hooks = {[&] { feedback += "sound "; }, [&] { feedback += "tick "; }};

  Input::FeedPointerDown(kCanvasSize / 2);
  RunFor(0.3f);
  EXPECT_EQ(feedback, "sound tick ");
  EXPECT_FLOAT_EQ(button.LocalScale().x, 1.9f);
  EXPECT_FLOAT_EQ(color.a, 0.5f);

  Input::FeedPointerMove({0, 0});
  RunFor(0.3f);
  EXPECT_EQ(button.LocalScale().x, 2);
  Input::FeedPointerUp();

  // Taps follow one another without a pause, so a scale taken as rest in the middle of an effect
  // would show up as drift.
  for (int i = 0; i < 3; ++i) Tap(kCanvasSize / 2);
  RunFor(0.3f);
  EXPECT_EQ(button.LocalScale().x, 2);
  EXPECT_EQ(color.a, 1);
}

}  // namespace
}  // namespace pinfall
