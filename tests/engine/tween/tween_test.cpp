/*
 * Runs easing curves, tweens, sequences and an animator for set lengths of time and checks the
 * values on the way and at the end. The fixture makes one object per test; tests attach motions to
 * it and advance with RunFor. Values on the way get a tolerance, while many final ones are
 * compared exactly, because a motion must land on its end value.
 */
#include "engine/tween/animator.h"
#include "engine/tween/curve.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

class TweenTest : public EngineTest {
 protected:
  SceneObject& object = SceneObject::Create("object");
};

TEST(Ease, EveryCurveIsContinuous) {
  // Relies on Flash being the last enumerator; an ease added after it would go untested.
  for (int ease = 0; ease <= static_cast<int>(Ease::Flash); ++ease) {
    for (int i = 0; i < 1000; ++i) {
      const float t = static_cast<float>(i) / 1000;
      // Neighbouring samples may differ by 0.02 at most, so a jump in a curve fails here.
      ASSERT_NEAR(Eased(Ease(ease), t), Eased(Ease(ease), t + 0.001f), 0.02) << ease << " at " << t;
    }
  }
  const Curve curve{{{1, 0}, {2, 10}, {4, 0, Ease::InQuad}}};
  EXPECT_EQ(curve.Evaluate(0), 0);
  // Halfway from {2, 10} to {4, 0}, InQuad gives 0.25, hence 10 - 2.5 = 7.5.
  EXPECT_EQ(curve.Evaluate(3), 7.5f);
}

TEST_F(TweenTest, ASequenceRunsItsPartsInTurnEachFromWhereTheLastEnded) {
  std::vector<Vec2> seen;
  Tweens::Sequence(object)
      .Append(Tweens::Move(object, {4, 0}, 1).SetEase(Ease::Linear))
      .Join(Tweens::Scale(object, 3, 0.5f))
      .AppendInterval(1)
      .AppendCallback([&] { seen.push_back(object.Position()); })
      .Append(Tweens::Path(object, {{4, 3}, {5, 3}}, 1).SetEase(Ease::Linear))
      .OnComplete([&] { seen.push_back(object.Position()); });
  RunFor(0.5f);
  EXPECT_NEAR(object.Position().x, 2, 1e-4);
  EXPECT_EQ(object.LocalScale(), (Vec2{3, 3}));
  RunFor(2);
  // At 2.5 s the move and the pause have used 2 s and the path is half done. It is 3 + 1 = 4 long
  // from {4, 0}, so 2 units along it is {4, 2}.
  EXPECT_LT(Distance(object.Position(), {4, 2}), 1e-4);
  RunFor(1);
  EXPECT_EQ(seen, (std::vector<Vec2>{{4, 0}, {5, 3}}));
}

TEST_F(TweenTest, LoopsRepeatAndSwingsEndWhereTheyBegan) {
  int calls = 0;
  Tweens::Sequence(object).AppendInterval(0.5f).AppendCallback([&] { ++calls; }).SetLoops(3);
  // The second loop runs backwards, so the pair ends at angle 0, not 90.
  Tweens::Rotate(object, 90, 0.5f).SetLoops(2, LoopMode::Yoyo);
  Tweens::PunchScale(object, {1, 1}, 0.5f);
  Tweens::ShakePosition(object, 0.5f, 1);
  RunFor(0.1f);
  EXPECT_GT(object.LocalScale().x, 1.5f);
  EXPECT_NE(object.Position(), Vec2{});
  RunFor(2);

  EXPECT_EQ(calls, 3);
  EXPECT_EQ(object.LocalAngle(), 0);
  EXPECT_EQ(object.LocalScale(), (Vec2{1, 1}));
  EXPECT_EQ(object.Position(), Vec2{});
}

TEST_F(TweenTest, OnlyCompletingRunsTheCallback) {
  std::string ended;
  SceneObject& other = SceneObject::Create("other");
  // Complete jumps to the end and runs the callback without waiting for a frame.
  Tweens::Move(object, {1, 1}, 1).OnComplete([&] { ended += "completed"; }).Complete();
  Tweens::Move(object, {5, 5}, 1).OnComplete([&] { ended += "killed"; });
  Tweens::KillAll(object);
  Tweens::DelayedCall(other, 0.1f, [&] { ended += "owner gone"; });
  Tweens::Scale(object, 2, 1).AlsoOwnedBy(other).OnComplete([&] { ended += "second owner gone"; });
  // Takes the delayed call with it, and also the scale tween, although that tween's target lives
  // on.
  DestroyNow(other);
  RunFor(2);

  EXPECT_EQ(ended, "completed");
  EXPECT_EQ(object.Position(), (Vec2{1, 1}));
}

TEST_F(TweenTest, AnAnimatorFollowsTriggersAndFallsBackToTheNextState) {
  auto& animator = object.Add<Animator>();
  animator.AddClip("Idle", {.length = 1, .loop = true});
  animator.AddClip(
      "Wave",
      {.length = 1, .pose = [](SceneObject& o, float t) { o.SetLocalAngle(t * 10); }, .next = "Idle"});
  animator.AddTrigger("wave", "Wave");
  animator.SetTrigger("wave");
  RunFor(0.5f);
  EXPECT_NEAR(object.LocalAngle(), 5, 1e-3);
  RunFor(1);
  // Exactly 10 means that the pose was applied at the full length of the clip before Idle, which
  // has no pose, took over.
  EXPECT_EQ(object.LocalAngle(), 10);
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

}  // namespace
}  // namespace pinfall
