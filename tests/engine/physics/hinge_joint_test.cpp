/*
 * Tests hinges by the motion they allow: bars and balls are pinned to bolts, to one another or to
 * the world, and the tests measure how far the held points stray. Joints are then disabled,
 * detached or destroyed, or a body's simulation is paused, and the freed body must move as if
 * never held. Several tests wait for a body to fall asleep as the sign that it has come to rest.
 */
#include "physics_test.h"

namespace pinfall {
namespace {

using HingeJointTest = PhysicsTest;

TEST_F(HingeJointTest, ALongBarOnTwoCloseBoltsStaysStillForAMinute) {
  Rigidbody& bar = MakeBar({}, 10);
  // A sleeping bar would stay still without the joints doing any work.
  bar.SetSleepingAllowed(false);
  // Both bolts are near the left end, so the ball landing at x = 4 has a lever of about 8 units,
  // and the tip at x = 5 shows the slightest turn.
  Pin(bar, {-4.7f, 0});
  Pin(bar, {-4.1f, 0});
  MakeBall({4, 3});
  for (int step = 0; step < 3000; ++step) {
    Physics::Step();
    ASSERT_LT(Distance(bar.Object().ToWorld({5, 0}), {5, 0}), 1e-3) << step;
  }
}

TEST_F(HingeJointTest, ASecondBoltPullsANearlyAlignedBarIntoLineWithoutJitter) {
  Rigidbody& bar = MakeBar({});
  Pin(bar, {-1.5f, 0});
  // The bolts are about 3.03 apart but the held points on the bar 3, so both can't be met exactly.
  // The bar has to settle on a compromise and keep to it.
  Pin(bar, {1.53f, 0.04f}).SetConnectedAnchor({1.5f, 0});
  RunFor(0.1f);
  const Vec2 place = PlaceOf(bar);
  EXPECT_NEAR(bar.Object().ToWorld({1.5f, 0}).y, 0.04f, 1e-3);
  for (int step = 0; step < 200; ++step) {
    Physics::Step();
    ASSERT_LT(Distance(PlaceOf(bar), place), 1e-4);
  }
}

TEST_F(HingeJointTest, ABarSwingsOnItsLastBoltComesToRestAndFallsWhenThatGoes) {
  Rigidbody& bar = MakeBar({});
  HingeJoint& left = Pin(bar, {-1.7f, 0});
  left.SetFriction(1);
  HingeJoint& right = Pin(bar, {1.7f, 0});
  ASSERT_TRUE(RunUntil([&] { return bar.IsSleeping(); }));

  Destroy(right.Object());
  // Gives the bar time to wake; otherwise the wait below could end at once, with the bar still
  // asleep from before.
  Step(3);
  float drift = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        drift = std::max(drift, Distance(bar.Object().ToWorld({-1.7f, 0}), {-1.7f, 0}));
        return bar.IsSleeping();
      },
      30));
  EXPECT_LT(drift, 0.005f);
  // Friction may stop the bar a little before it hangs straight down.
  EXPECT_NEAR(bar.Object().Angle(), -90, 4);

  left.SetConnectedBody(nullptr);
  // Moves the bolt away, since the bar could collide with it now that the joint is gone.
  left.Object().SetPosition({9, 9});
  RunFor(1);
  EXPECT_LT(PlaceOf(bar).y, -5);
}

TEST_F(HingeJointTest, JointedBodiesCollideOnlyOnceTheJointIsOff) {
  // The radii add up to 0.75, so at a distance of 0.7 the ball and bolt overlap from the start.
  Rigidbody& ball = MakeBall({0, 0.7f});
  HingeJoint& joint = MakeBolt({}).Add<HingeJoint>();
  joint.SetAnchor({0, 0.7f});
  joint.SetConnectedBody(&ball);
  const ContactLog& log = ball.Object().Add<ContactLog>();
  RunFor(1);
  EXPECT_TRUE(log.lines.empty());

  joint.SetEnabled(false);
  Physics::Step();
  EXPECT_EQ(log.lines, std::vector<std::string>{"hit Bolt"});
}

TEST_F(HingeJointTest, HoldsAgainAfterAPauseAndLetsGoOfWhatIsDestroyed) {
  Rigidbody& beam = MakeBar({});
  beam.SetType(BodyType::Kinematic);
  Rigidbody& ball = MakeBall({1, 0});
  ball.Object().Add<HingeJoint>().SetConnectedBody(&beam);
  Step(5);
  beam.SetSimulated(false);
  // With the beam out of the simulation the hinge holds nothing and the ball drops. It is pulled
  // back once the beam returns.
  RunFor(0.2f);
  EXPECT_LT(PlaceOf(ball).y, -0.1f);

  beam.SetSimulated(true);
  RunFor(1);
  EXPECT_LT(Distance(PlaceOf(ball), {1, 0}), 0.01f);

  Destroy(beam.Object());
  RunFor(1);
  EXPECT_LT(PlaceOf(ball).y, -3);
}

TEST_F(HingeJointTest, AChainFromTheWorldCarriesASwingingBar) {
  std::vector<HingeJoint*> joints;
  Rigidbody* previous = nullptr;
  for (int i = 0; i <= 8; ++i) {
    const Vec2 hinge{0.8f * i, 0};
    const Vec2 arm{i < 8 ? 0.4f : 1.7f, 0};
    Rigidbody& link = MakeBar(hinge + arm, i < 8 ? 0.7f : 4);
    link.SetMass(i < 8 ? 0.3f : 1);
    HingeJoint& joint = *joints.emplace_back(&link.Object().Add<HingeJoint>());
    joint.SetAnchor(-arm);
    // Connects each link to the one before; the first gets null, which ties it to the world.
    joint.SetConnectedBody(std::exchange(previous, &link));
  }
  float widestGap = 0;
  for (int step = 0; step < 500; ++step) {
    Physics::Step();
    for (const HingeJoint* joint : joints) {
      const Rigidbody* other = joint->ConnectedBody();
      // The first joint has no other body and was made at the origin, so its gap is measured from
      // there.
      const Vec2 held = other ? other->Object().ToWorld(joint->ConnectedAnchor()) : Vec2{};
      widestGap = std::max(widestGap, Distance(joint->Object().ToWorld(joint->Anchor()), held));
    }
  }
  EXPECT_LT(widestGap, 0.015f);
}

TEST_F(HingeJointTest, ANestedKinematicBodyHoldsItsCarrierUntilItsJointIsOff) {
  Rigidbody& bar = MakeBar({});
  SceneObject& turbine = bar.Object().AddChild("Turbine", {1, 0});
  turbine.Add<Rigidbody>(BodyType::Kinematic);
  turbine.Add<CircleCollider>(0.2f);
  HingeJoint& joint = turbine.Add<HingeJoint>();
  joint.SetConnectedBody(&bar);
  joint.SetFriction(1);
  Step(3);
  ASSERT_TRUE(RunUntil([&] { return bar.IsSleeping(); }, 30));
  EXPECT_LT(Distance(turbine.Position(), {1, 0}), 0.01f);

  joint.SetEnabled(false);
  // Once the joint is off, the turbine would otherwise collide with the bar it sits in.
  turbine.Require<Collider>().SetQueryOnly(true);
  for (int step = 0; step < 50; ++step) {
    // The push goes to the bar; the turbine rises because it is carried as a child.
    bar.AddForceAt({0, 15}, turbine.Position());
    Physics::Step();
  }
  EXPECT_GT(turbine.Position().y, 2);
}

}  // namespace
}  // namespace pinfall
