/*
 * Gives the physics tests their common parts: builders for bars, balls, bolts, floors and trigger
 * zones, and a component that logs contacts. Each builder creates a named object in the scene and
 * returns a reference to the part a test works with, while the scene keeps the object. The names
 * matter, because ContactLog writes them into the lines that tests compare.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/contact_handler.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace pinfall {

// Writes down what it hears, as "hit Floor", "enter Zone" or "exit Zone".
class ContactLog : public Component, public ContactHandler {
 public:
  std::vector<std::string> lines;
  std::vector<ContactId> ids;
  Vec2 lastPoint;
  // Does nothing unless a test replaces it, and must not be left empty, since Note calls it
  // without asking.
  std::function<void(Collider& other)> react = [](Collider&) {};

 private:
  void OnCollisionEnter(const Collision& collision) override {
    ids.push_back(collision.id);
    lastPoint = collision.point;
    Note("hit ", collision.collider);
  }
  void OnTriggerEnter(Collider& other) override { Note("enter ", other); }
  void OnTriggerExit(Collider& other) override { Note("exit ", other); }

  // Uses the name of the body's object, so a bar is logged as "Bar" although its collider sits on
  // the child "View". The line is added before react runs and so remains if react throws.
  void Note(const std::string& what, Collider& other) {
    lines.push_back(what + other.BodyObject().name);
    react(other);
  }
};

class PhysicsTest : public EngineTest {
 protected:
  static constexpr float kBarWidth = 0.6f;
  static constexpr float kBoltRadius = 0.25f;

  static SceneObject& At(std::string name, Vec2 position) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetPosition(position);
    return object;
  }

  // Goes counter-clockwise round two half circles, 13 corners each, the second being the first
  // mirrored through the origin. For length 4 the arcs have radius 0.3 around x = 1.7 and x =
  // -1.7.
  static Contour Capsule(float length) {
    Contour outline;
    for (const float side : {1.0f, -1.0f}) {
      for (float angle = -90; angle <= 90; angle += 15) {
        outline.push_back((Vec2{(length - kBarWidth) / 2, 0} + Vec2{kBarWidth / 2, 0}.Rotated(angle)) * side);
      }
    }
    return outline;
  }

  // As in the game, the collider is on a child of the body.
  static Rigidbody& MakeBar(Vec2 position, float length = 4) {
    SceneObject& bar = At("Bar", position);
    bar.AddChild("View").Add<PolygonCollider>().SetPaths({Capsule(length)});
    return bar.Add<Rigidbody>();
  }

  static Rigidbody& MakeBall(Vec2 position) {
    SceneObject& ball = At("Ball", position);
    ball.Add<CircleCollider>(0.5f);
    return ball.Add<Rigidbody>();
  }

  static SceneObject& MakeBolt(Vec2 position) {
    SceneObject& bolt = At("Bolt", position);
    bolt.Add<Rigidbody>(BodyType::Static);
    bolt.Add<CircleCollider>(kBoltRadius);
    return bolt;
  }

  // The bar is held at the point where the bolt lies, so it has to be in its place before this is
  // called.
  static HingeJoint& Pin(Rigidbody& bar, Vec2 position) {
    HingeJoint& joint = MakeBolt(position).Add<HingeJoint>();
    joint.SetConnectedBody(&bar);
    return joint;
  }

  // Its top is at y = 0.
  static BoxCollider& MakeFloor() { return At("Floor", {0, -0.5f}).Add<BoxCollider>(Vec2{40, 1}); }

  static BoxCollider& MakeZone(Vec2 position) {
    BoxCollider& zone = At("Zone", position).Add<BoxCollider>(Vec2{10, 1});
    zone.SetTrigger(true);
    return zone;
  }

  static Vec2 PlaceOf(const Component& component) { return component.Object().Position(); }
};

}  // namespace pinfall
