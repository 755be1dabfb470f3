/*
 * Puts the physics layer under input at and beyond its limits: an exact replay, refused numbers,
 * broken transforms, an endless fall and long runs of random changes. The tests build bodies with
 * the fixture's helpers, change them through the public setters and step the world. A bad number
 * given to a physics call must throw at once, while a bad transform is accepted, logged and keeps
 * the object out of physics until it is put right.
 */
#include <random>

#include "physics_test.h"

namespace pinfall {
namespace {

using SoundnessTest = PhysicsTest;

TEST_F(SoundnessTest, AReplayRepeatsToTheLastBit) {
  // Each call restarts the scene, so both runs start from the same state. The contact order and
  // the final bar tips are compared with ==, without any tolerance.
  const auto play = [this] {
    Restart();
    MakeFloor();
    std::vector<std::string> events;
    std::vector<Rigidbody*> bars;
    std::vector<HingeJoint*> pins;
    for (int i = 0; i < 20; ++i) {
      Rigidbody& bar = *bars.emplace_back(&MakeBar({0.37f * (i % 5), 1.0f + i}));
      bar.Object().name = std::to_string(i);
      pins.push_back(&Pin(bar, PlaceOf(bar) + Vec2{i % 2 ? 1.5f : -1.5f, 0}));
      bar.Object().Add<ContactLog>().react = [&events, &bar](Collider& other) {
        events.push_back(bar.Object().name + ">" + other.BodyObject().name);
        // An impulse given from inside the contact callback makes the motion depend on the order
        // of callbacks, so a changed order shows in the tips too.
        bar.AddImpulse({0.3f, 0});
      };
    }
    // The pins go one by one, 0.2 seconds apart: 4 seconds for the twenty, then 2 more to settle.
    for (HingeJoint* pin : pins) {
      RunFor(0.2f);
      Destroy(pin->Object());
    }
    RunFor(2);
    std::vector<Vec2> tips;
    for (const Rigidbody* bar : bars) tips.push_back(bar->Object().ToWorld({2, 0}));
    return std::pair(events, tips);
  };
  const auto first = play();
  // Guards against two runs that match only because hardly anything touched.
  EXPECT_GT(first.first.size(), 50u);
  EXPECT_EQ(play(), first);
}

TEST_F(SoundnessTest, BadNumbersAreRefusedAtTheCall) {
  Rigidbody& ball = MakeBall({});
  HingeJoint& joint = Pin(ball, {});
  CircleCollider& circle = ball.Object().Require<CircleCollider>();
  const std::function<void(float)> calls[] = {
      [&](float bad) { ball.SetMass(bad); },
      [&](float bad) { ball.SetCenterOfMass({bad, 0}); },
      [&](float bad) { ball.SetVelocity({0, bad}); },
      [&](float bad) { ball.SetAngularVelocity(bad); },
      [&](float bad) { ball.AddForceAt({0, bad}, {}); },
      [&](float bad) { ball.AddImpulseAt({1, 0}, {bad, 0}); },
      [&](float bad) { circle.SetRadius(bad); },
      [&](float bad) { joint.SetConnectedAnchor({bad, 0}); },
      [&](float bad) { ball.Object().Add<BoxCollider>(Vec2{1, bad}); },
      [&](float bad) { Physics::OverlapCircle({bad, 0}, 1); },
  };
  for (const auto& call : calls) {
    // 1e30 is finite, so a check for NaN and infinity alone wouldn't refuse it.
    for (const float bad : {NAN, -INFINITY, 1e30f})
      EXPECT_THROW(call(bad), std::invalid_argument) << &call - calls;
  }
  EXPECT_THROW(ball.SetMass(0), std::invalid_argument);
  EXPECT_THROW(circle.SetRadius(0), std::invalid_argument);
  // The ball is pinned through its centre and stays at the origin, unless a refused call changed
  // something before it threw.
  RunFor(0.1f);
  EXPECT_LT(PlaceOf(ball).Length(), 1e-4);
}

TEST_F(SoundnessTest, ABadPlaceOrScaleLeavesTheObjectOutUntilItIsMended) {
  SceneObject& bar = MakeBar({}).Object();
  Step(2);
  bar.SetPosition({NAN, 0});
  Step(2);
  EXPECT_TRUE(WasLogged("'Bar' is left out of physics"));
  bar.SetPosition({});
  bar.SetLocalScale({1, 0});
  // No step comes between the new scale and this query, so the query itself has to take up changed
  // transforms.
  EXPECT_TRUE(Physics::OverlapCircle({}, 1).empty());
  EXPECT_TRUE(WasLogged("'View' is left out of physics"));
  bar.SetLocalScale(1);
  EXPECT_EQ(Physics::OverlapCircle({}, 1).size(), 1u);
}

TEST_F(SoundnessTest, AnEndlessFallStopsFarAwayAndCanBeUndone) {
  Rigidbody& bar = MakeBar({998, -3999});
  MakeBar({999, -3998.9f});
  for (int step = 0; step < 5000; ++step) Physics::Step();
  EXPECT_TRUE(bar.IsSleeping());
  EXPECT_NEAR(PlaceOf(bar).y, -10'000, 5);
  // The bar is asleep by now, so moving it must also wake it. One second of falling under a
  // gravity near 10 then covers about 5 units.
  bar.Object().SetPosition({});
  RunFor(1);
  EXPECT_NEAR(PlaceOf(bar).y, -5, 0.3f);
}

// Box2D would abort the test if anything got through that it can't take.
TEST_F(SoundnessTest, SurvivesWildButAcceptedNumbers) {
  // With the last seed, hinges pull against each other until the solver diverges.
  for (const unsigned seed : {1, 2, 3, 4, 5, 6, 7, 86}) {
    Restart();
    std::mt19937 random(seed);
    // The exponent is what is uniform, so tiny and huge values are equally common: upTo(3) gives
    // anything from about 0.0013 to 1000.
    const auto upTo = [&](float decades) {
      return std::pow(10.0f, std::uniform_real_distribution(-2.9f, decades)(random));
    };
    const auto vector = [&](float decades) { return Vec2{upTo(decades), 0}.Rotated(random() % 360); };
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 8; ++i) bodies.push_back(i % 2 ? &MakeBar(vector(1)) : &MakeBall(vector(1)));
    for (Rigidbody* body : bodies) body->Object().Add<HingeJoint>().SetEnabled(false);
    // Any body may come up, so a hinge can also be told to connect to the very body it sits on.
    const auto anyBody = [&] { return bodies[random() % bodies.size()]; };
    const std::function<void(Rigidbody&, HingeJoint&)> changes[] = {
        [&](Rigidbody& body, auto&) { body.Object().SetPosition(vector(6)); },
        [&](Rigidbody& body, auto&) { body.Object().SetLocalScale(vector(3)); },
        [&](Rigidbody& body, auto&) { body.SetMass(upTo(6)); },
        [&](Rigidbody& body, auto&) { body.SetCenterOfMass(vector(3)); },
        [&](Rigidbody& body, auto&) { body.AddImpulseAt(vector(6), vector(5)); },
        [&](Rigidbody& body, auto&) { body.SetType(static_cast<BodyType>(random() % 3)); },
        [&](Rigidbody& body, auto&) { body.SetSimulated(random() % 4); },
        [&](Rigidbody& body, auto&) { body.SetContinuous(random() % 2); },
        [&](auto&, HingeJoint& joint) { joint.SetEnabled(random() % 4); },
        [&](auto&, HingeJoint& joint) { joint.SetConnectedBody(anyBody()); },
        [&](auto&, HingeJoint& joint) { joint.SetAnchor(vector(3)); },
        [&](auto&, HingeJoint& joint) { joint.SetConnectedAnchor(vector(5)); },
    };
    for (int step = 0; step < 500; ++step) {
      Rigidbody& body = *anyBody();
      changes[random() % std::size(changes)](body, body.Object().Require<HingeJoint>());
      Physics::Step();
      // Checked after each step, so the message names the seed and the step where a place first
      // went bad.
      for (const Rigidbody* each : bodies) ASSERT_TRUE(PlaceOf(*each).IsFinite()) << seed << ", " << step;
    }
  }
}

}  // namespace
}  // namespace pinfall
