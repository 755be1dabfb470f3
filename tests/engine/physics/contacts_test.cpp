/*
 * Checks which contact messages colliders receive, how often and in what order. ContactLog
 * components on both sides write down what they hear, and the tests compare those lines after some
 * simulated time. Physics keeps running while handlers destroy objects or throw.
 */
#include <gmock/gmock.h>

#include "physics_test.h"

namespace pinfall {
namespace {

using ContactsTest = PhysicsTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(ContactsTest, BothSidesHearOncePerColliderHoweverManyPiecesItHas) {
  const ContactLog& zone = MakeZone({0, 3}).Object().Add<ContactLog>();
  const ContactLog& floor = MakeFloor().Object().Add<ContactLog>();
  // Lies in the path of the falling bar, but a query-only collider must leave no line in its log.
  At("Tap", {0, 2}).Add<CircleCollider>().SetQueryOnly(true);
  const ContactLog& bar = MakeBar({0, 5}).Object().Add<ContactLog>();
  RunFor(3);
  EXPECT_THAT(bar.lines, ElementsAre("enter Zone", "exit Zone", "hit Floor"));
  EXPECT_THAT(zone.lines, ElementsAre("enter Bar", "exit Bar"));
  EXPECT_THAT(floor.lines, ElementsAre("hit Bar"));
  EXPECT_NEAR(bar.lastPoint.y, 0, 0.03f);
}

TEST_F(ContactsTest, TheSameTwoCollidersKeepOneContactRecord) {
  // The bounce makes the ball hit the floor again, so there are two hits whose ids can be
  // compared.
  MakeFloor().SetBounce(0.5f);
  const ContactLog& one = MakeBall({0, 4}).Object().Add<ContactLog>();
  const ContactLog& other = MakeBall({3, 4}).Object().Add<ContactLog>();
  RunFor(3);
  ASSERT_GE(one.ids.size(), 2u);
  EXPECT_EQ(one.ids[0], one.ids[1]);
  EXPECT_NE(one.ids[0], other.ids.at(0));
}

TEST_F(ContactsTest, ATriggerIsLeftByGoingAwayButNotByAPauseOrANewShape) {
  Rigidbody& ball = MakeBall({});
  ball.SetGravityScale(0);
  RunFor(1);
  ContactLog& zone = MakeZone({}).Object().Add<ContactLog>();
  // Takes the lines out of the log, so each expectation covers just the three steps since the one
  // before.
  const auto heard = [&] {
    Step(3);
    return std::exchange(zone.lines, {});
  };
  EXPECT_THAT(heard(), ElementsAre("enter Ball"));
  // Switching simulation off and on, or changing the scale, gives neither an exit nor a second
  // enter. Deactivating the object does count as leaving.
  ball.SetSimulated(false);
  EXPECT_THAT(heard(), IsEmpty());
  ball.SetSimulated(true);
  ball.Object().SetLocalScale(2);
  EXPECT_THAT(heard(), IsEmpty());
  ball.Object().SetActive(false);
  EXPECT_THAT(heard(), ElementsAre("exit Ball"));
  ball.Object().SetActive(true);
  EXPECT_THAT(heard(), ElementsAre("enter Ball"));
  Destroy(ball.Object());
  EXPECT_THAT(heard(), ElementsAre("exit Ball"));
}

TEST_F(ContactsTest, AHandlerMayThrowOrDestroyWhatIsStillToBeTold) {
  ContactLog& zone = MakeZone({}).Object().Add<ContactLog>();
  std::vector<Handle<SceneObject>> balls;
  for (const char* name : {"A", "B", "C"}) {
    balls.emplace_back(MakeBall({2.0f * balls.size(), 0}).Object())->name = name;
  }
  // Told about A, it destroys B before B's turn and then throws. When C comes, the handle is empty
  // and it returns early, so exactly one exception is expected.
  zone.react = [second = balls[1]](Collider&) {
    if (!second) return;
    DestroyNow(*second);
    throw std::runtime_error("a faulty handler");
  };
  expectedExceptions = 1;
  Step(3);
  EXPECT_THAT(zone.lines, ElementsAre("enter A", "enter C"));
}

}  // namespace
}  // namespace pinfall
