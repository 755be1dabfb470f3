/*
 * Checks what overlap and cast queries find, in which order, and whether they see scene changes at
 * once. Most queries follow a change with no physics step in between, so the results can't depend
 * on one. A cast hit names the object that carries the body, or the collider's own object if there
 * is none.
 */
#include <gmock/gmock.h>

#include "physics_test.h"

namespace pinfall {
namespace {

using QueriesTest = PhysicsTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(QueriesTest, NameEachColliderOnceNearestFirstWithinTheMask) {
  Physics::NameLayer(6, "Bolt");
  Collider& far = MakeZone({0, 3});
  // Both circles contain the origin. The centre of the second is nearer, 0.2 against 0.5, so it
  // must be listed first although it is made later.
  Collider& wide = At("Wide", {0.5f, 0}).Add<CircleCollider>(0.7f);
  Collider& near = At("Near", {-0.2f, 0}).Add<CircleCollider>(0.7f);
  near.SetQueryOnly(true);
  near.Object().SetLayer(Physics::LayerOf("Bolt"));
  SceneObject& bar = MakeBar({0, 1}).Object();
  Collider* outline = bar.GetInChildren<Collider>();

  EXPECT_THAT(Physics::OverlapCircle({}, 5), ElementsAre(&near, &wide, outline, &far));
  EXPECT_THAT(Physics::OverlapCircle({}, 5, MaskOf(6)), ElementsAre(&near));
  EXPECT_EQ(Physics::CircleCast({0, 1}, 0).at(0).object, &bar);
  EXPECT_EQ(Physics::LayerOf(""), -1);
}

TEST_F(QueriesTest, AreExactAtTheEdge) {
  Collider& floor = MakeFloor();
  // The circle dips 0.002 below the floor's top; the next one ends 0.002 above it.
  EXPECT_THAT(Physics::OverlapCircle({0, 0.138f}, 0.14f), ElementsAre(&floor));
  EXPECT_THAT(Physics::OverlapCircle({0, 0.142f}, 0.14f), IsEmpty());
  // Turned by 45 degrees, the box reaches 1.414 down from its centre and touches the floor;
  // upright it reaches just 1.
  EXPECT_THAT(Physics::OverlapBox({0, 1.4f}, {2, 2}, 45), ElementsAre(&floor));
  EXPECT_THAT(Physics::OverlapBox({0, 1.4f}, {2, 2}, 0), IsEmpty());
  EXPECT_THAT(Physics::OverlapBox({0, -0.5f}, {}, 0), ElementsAre(&floor));
}

TEST_F(QueriesTest, SeeEveryChangeOfTheHierarchyAtOnce) {
  SceneObject& holder = At("Holder", {});
  SceneObject& part = holder.AddChild("Part", {2, 0});
  part.Add<BoxCollider>();
  const auto objectAt = [](Vec2 point) {
    const std::vector<CastHit> hits = Physics::CircleCast(point, 0);
    return hits.empty() ? nullptr : hits.front().object;
  };
  EXPECT_EQ(objectAt({2, 0}), &part);
  holder.SetAngle(90);
  holder.SetLocalScale({-3, 1});
  EXPECT_EQ(objectAt({2, 0}), nullptr);
  // The offset of 2 becomes -6 by the scale and points down after the turn. The box is 3 long
  // there, from -7.5 to -4.5, so this point is just inside.
  EXPECT_EQ(objectAt({0, -7.4f}), &part);

  Rigidbody& ball = MakeBall({20, 0});
  holder.SetParent(&ball.Object());
  // The new parent leaves the part where it was in the world, but the hit now belongs to the
  // ball's body.
  EXPECT_EQ(objectAt({0, -7.4f}), &ball.Object());
  ball.Object().SetPosition({21, 0});
  EXPECT_EQ(objectAt({1, -7.4f}), &ball.Object());
  RunFor(0.5f);
  part.SetLocalPosition({});
  EXPECT_EQ(objectAt(holder.Position()), &ball.Object());

  // Destroys the body component and not its object, so the holder and its part live on.
  DestroyNow(ball);
  EXPECT_EQ(objectAt(holder.Position()), &part);
  holder.Add<Rigidbody>();
  EXPECT_EQ(objectAt(holder.Position()), &holder);
}

}  // namespace
}  // namespace pinfall
