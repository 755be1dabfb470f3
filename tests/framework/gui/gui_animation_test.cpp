/*
 * Plays single GUI animations on one element and checks the values on the way, the place where
 * each ends and the begin and end events. Every test runs twice, with isPlayRoutine off and on,
 * and both modes must meet the same expectations. The fixture sets a straight curve from 0 to 1
 * over one second, so elapsed time equals progress unless a test replaces the curve.
 */
#include "framework/gui/gui_animation.h"

#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

// The parameter chooses routine mode.
class GUIAnimationTest : public EngineTest, public ::testing::WithParamInterface<bool> {
 protected:
  GUIAnimationTest() {
    animation.isPlayRoutine = GetParam();
    animation.animCurve = Curve::FromTo(0, 1, 1);
  }

  SceneObject& element = SceneObject::Create("Screen").AddChild("Element", {10, 20});
  GUIAnimation& animation = element.Add<GUIAnimation>();
};

TEST_P(GUIAnimationTest, EndsAtItsOriginUnlessToldToStay) {
  animation.PlayGUIAnimation(GUIAnimType::Zoom, 1.5f);
  RunFor(0.5f);
  EXPECT_NEAR(element.LocalScale().x, 1.5f * 1.5f, 0.12f);
  RunFor(0.7f);
  EXPECT_EQ(element.LocalScale().x, 1);

  // From here the element stays where an animation ends; ForceEndAnim jumps to that end without a
  // frame passing.
  animation.isResetPos = false;
  animation.PlayGUIAnimation(GUIAnimType::MoveToLocalPos, Vec2{-30, 5});
  RunFor(1.2f);
  EXPECT_EQ(element.LocalPosition(), (Vec2{-30, 5}));
  animation.PlayGUIAnimation(GUIAnimType::RotateZ, 45.0f);
  animation.ForceEndAnim();
  EXPECT_EQ(element.LocalAngle(), 45);

  // A parameter of the wrong type must leave the element where it was.
  animation.PlayGUIAnimation(GUIAnimType::MoveHorizontal, "not a distance");
  animation.ForceEndAnim();
  EXPECT_EQ(element.LocalPosition(), (Vec2{-30, 5}));
}

TEST_P(GUIAnimationTest, ACounterEndsOnItsNumberInEitherDirection) {
  const Handle box = element.Add<Text>();
  animation.toInt = 100;
  // The curve stops at 0.8, but the counter must still end exactly on its number. After a quarter
  // of the time it gives 0.2, so 20; reversed it gives 0.8 - 0.2, so 60.
  animation.animCurve = Curve::FromTo(0, 0.8f, 1);
  for (const bool isReversed : {false, true}) {
    animation.PlayGUIAnimation(GUIAnimType::ScrollInt, box, {isReversed});
    RunFor(0.25f);
    EXPECT_NEAR(std::stoi(box->text), isReversed ? 60 : 20, 6);
    RunFor(1);
    EXPECT_EQ(box->text, isReversed ? "0" : "100");
  }
}

TEST_P(GUIAnimationTest, BlinksForEachOfItsCycles) {
  std::string cycles;
  animation.AnimationBeginEvent.Add(&element, [&] { cycles += '('; });
  animation.AnimationEndEvent.Add(&element, [&] { cycles += ')'; });
  animation.playType = GUIAnimPlayType::Several;
  animation.loopCount = 2;
  animation.PlayGUIAnimation(GUIAnimType::Blink, 0.5f);
  // Samples fall 0.3 s after each multiple of 0.5 s, well clear of the moments when the blink
  // switches. The last two come after both cycles and find the element at rest.
  RunFor(0.3f);
  for (const float scale : {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f}) {
    EXPECT_EQ(element.LocalScale().x, scale);
    RunFor(0.5f);
  }
  EXPECT_EQ(cycles, "()()");
}

INSTANTIATE_TEST_SUITE_P(BothModes, GUIAnimationTest, ::testing::Bool());

}  // namespace
}  // namespace pinfall
