/*
 * Copies the game's physics into a separate world and steps that alone, checking that bodies and
 * joints come along and that the game's own objects stay where they were.
 */
#include "engine/physics/bare_world.h"

#include "physics_test.h"

namespace pinfall {
namespace {

using BareWorldTest = PhysicsTest;

TEST_F(BareWorldTest, CopiesTheBodiesAndHingesAndHoldsThemAwake) {
  Rigidbody& swinging = MakeBar({});
  Pin(swinging, {-1.7f, 0});
  Rigidbody& still = MakeBar({0, -3});
  Pin(still, {-1.7f, -3});
  Pin(still, {1.7f, -3});
  MakeBall({5, 2});
  MakeFloor();
  Physics::Step();

  const float angle = swinging.Object().Angle();
  BareWorld world;
  // The two bars and the ball count, but not the static bolts and floor. The joints are one on the
  // swinging bar and two on the still one.
  EXPECT_EQ(world.AwakeBodyCount(), 3);
  EXPECT_EQ(world.JointCount(), 3);

  for (int step = 0; step < 1000; ++step) world.Step();
  EXPECT_LT(world.AwakeBodyCount(), 3) << "left alone, the ball and the still bar fall asleep";
  world.HoldAwake();
  for (int step = 0; step < 1000; ++step) world.Step();
  EXPECT_EQ(world.AwakeBodyCount(), 3);
  EXPECT_EQ(swinging.Object().Angle(), angle) << "the game's own world has not moved";
}

}  // namespace
}  // namespace pinfall
