/*
 * Checks rigid bodies against values worked out by hand: mass, inertia, velocity, drawing between
 * steps, nesting, sleep and sliding. A test sets up a body, applies a force or a change, runs the
 * simulation and compares the result. The expected numbers rest on a step of 0.02 s and, where no
 * mass is set, on a mass of 1.
 */
#include "physics_test.h"

namespace pinfall {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, WeighsWhatItIsToldWhateverItsArea) {
  for (const float length : {1.0f, 8.0f}) {
    Rigidbody& bar = MakeBar({length * 10, 0}, length);
    bar.AddForce({0, 15});
    Physics::Step();
    // The velocity after one step is the same for both lengths, so the larger area adds no weight.
    EXPECT_NEAR(bar.Velocity().y, (15 - Physics::kGravity) * 0.02f, 1e-5);
  }
}

TEST_F(RigidbodyTest, TakesItsInertiaFromItsSolidShapeAtItsScale) {
  SceneObject& plank = At("Plank", {5, 5});
  Rigidbody& body = plank.Add<Rigidbody>();
  body.SetMass(3);
  plank.Add<BoxCollider>(Vec2{2, 2}).SetOffset({1, 0});
  // The big circle would dominate the inertia and move the centre of mass if query-only shapes
  // counted.
  plank.Add<CircleCollider>(9.0f).SetQueryOnly(true);
  plank.SetLocalScale({2, 1});
  EXPECT_NEAR(body.CenterOfMass().x, 2, 1e-5);

  // The scale makes the box 4 by 2 with its centre at {7, 5}. The impulse of 6 acts 1 to the right
  // of it, so the speed is 6 / 3 = 2, and with an inertia of 5 the spin is 1.2 radians per second.
  body.AddImpulseAt({0, 6}, {8, 5});
  const float inertia = 3 * (4 * 4 + 2 * 2) / 12.0f;
  EXPECT_NEAR(body.Velocity().y, 2, 1e-5);
  EXPECT_NEAR(body.AngularVelocity() * kDegToRad, 6 / inertia, 1e-4);
}

TEST_F(RigidbodyTest, KeepsItsPlaceAndVelocityWhileNotSimulated) {
  Rigidbody& bar = MakeBar({});
  // With the centre of mass off the origin, the spinning bar's velocity differs from point to
  // point, so restoring it for the wrong point would show.
  bar.SetCenterOfMass({1, 0});
  bar.SetAngularVelocity(90);
  RunFor(0.5f);
  const Vec2 place = PlaceOf(bar);
  const Vec2 velocity = bar.Velocity();

  bar.SetSimulated(false);
  RunFor(0.5f);
  EXPECT_EQ(PlaceOf(bar), place);
  EXPECT_TRUE(Physics::OverlapCircle(place, 1).empty());

  bar.SetSimulated(true);
  EXPECT_EQ(Physics::OverlapCircle(place, 1).size(), 1u);
  EXPECT_EQ(bar.Velocity(), velocity);
  EXPECT_NEAR(bar.AngularVelocity(), 90, 1e-3);
}

TEST_F(RigidbodyTest, IsDrawnBetweenStepsButNeverBetweenTheEndsOfATeleport) {
  Rigidbody& ball = MakeBall({});
  ball.SetType(BodyType::Kinematic);
  ball.SetVelocity({50, 0});
  Physics::Step();
  Physics::Interpolate(0.25f);
  ASSERT_TRUE(ball.Object().drawMatrix);
  // One step moves the ball by 50 * 0.02 = 1. A quarter of the way it is drawn at 0.25, while its
  // real position is already 1.
  EXPECT_NEAR(ball.Object().drawMatrix->origin.x, 0.25f, 1e-5);
  EXPECT_NEAR(PlaceOf(ball).x, 1, 1e-5);

  ball.Object().SetPosition({100, 0});
  Physics::Interpolate(0.5f);
  // After the teleport there is no earlier place to blend from until another step has run, which
  // then gives 100.5, halfway from 100 to 101.
  EXPECT_FALSE(ball.Object().drawMatrix);
  Physics::Step();
  Physics::Interpolate(0.5f);
  EXPECT_NEAR(ball.Object().drawMatrix->origin.x, 100.5f, 1e-4);
}

TEST_F(RigidbodyTest, CarriesNestedBodiesUnlessTheyAreDynamic) {
  Rigidbody& bar = MakeBar({});
  bar.SetAngularVelocity(45);
  SceneObject& rider = bar.Object().AddChild("Rider", {1, 0});
  rider.Add<Rigidbody>(BodyType::Kinematic);
  // Keeps the rider from colliding with the bar that it sits on.
  rider.Add<CircleCollider>(0.1f).SetQueryOnly(true);
  rider.SetLayer(6);
  SceneObject& balloon = bar.Object().AddChild("Balloon", {0, 3});
  balloon.Add<Rigidbody>().SetGravityScale(0);

  RunFor(1.5f);
  EXPECT_LT(PlaceOf(bar).y, -10);
  EXPECT_EQ(rider.LocalPosition(), (Vec2{1, 0}));
  EXPECT_EQ(Physics::CircleCast(rider.Position(), 0, MaskOf(6)).at(0).object, &rider);
  // A dynamic child moves by its own physics, and without gravity it stays in place while its
  // parent falls and turns.
  EXPECT_LT(Distance(balloon.Position(), {0, 3}), 1e-4);
  EXPECT_NEAR(balloon.Angle(), 0, 1e-4);
}

TEST_F(RigidbodyTest, WakesWhenItsSupportGoes) {
  const std::function<void(Collider&)> ways[] = {
      [](Collider& floor) { floor.Object().SetPosition({100, 0}); },
      [](Collider& floor) { floor.Object().SetLocalScale(0.1f); },
      [](Collider& floor) { floor.SetEnabled(false); },
      [](Collider& floor) { floor.SetTrigger(true); },
      [](Collider& floor) { floor.SetQueryOnly(true); },
      [](Collider& floor) { floor.Object().SetLayer(5); },
      [](Collider& floor) { Destroy(floor.Object()); },
      [](Collider&) { Physics::IgnoreLayerCollision(0, 0); },
  };
  for (const auto& takeAway : ways) {
    SCOPED_TRACE(&takeAway - ways);
    Restart();
    // Needed for the way that moves the floor to layer 5, and set again in every round because of
    // the restart.
    Physics::IgnoreLayerCollision(5, 0);
    Collider& floor = MakeFloor();
    // Stands far from the middle, so that the floor scaled to a tenth, reaching from -2 to 2, no
    // longer lies below it.
    Rigidbody& ball = MakeBall({10, 0.5f});
    ASSERT_TRUE(RunUntil([&] { return ball.IsSleeping(); }));
    EXPECT_NEAR(PlaceOf(ball).y, 0.5f, 0.02f);
    takeAway(floor);
    RunFor(1);
    EXPECT_LT(PlaceOf(ball).y, -3);
  }
}

TEST_F(RigidbodyTest, ABarSlidesOverBoltsWithoutCatching) {
  for (const float x : {-1.5f, 1.5f}) MakeBolt({x, 0}).Require<Collider>().SetFriction(0);
  // The height is the sum of the bolt's radius and half the bar's width, 0.55, so the bar starts
  // out resting on both bolts.
  Rigidbody& bar = MakeBar({-1.3f, kBoltRadius + kBarWidth / 2}, 8);
  RunFor(0.3f);
  bar.SetVelocity({1, 0});
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    ASSERT_NEAR(bar.Velocity().x, 1, 0.01f);
  }
}

}  // namespace
}  // namespace pinfall
