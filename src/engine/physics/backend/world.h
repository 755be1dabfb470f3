#pragma once

#include <array>
#include <string>

#include <box2d/box2d.h>

#include "engine/physics/backend/contacts.h"
#include "engine/physics/backend/mirror.h"
#include "engine/physics/physics.h"

namespace pinfall::detail {

class Body;
class Hinge;
class Shape;

inline constexpr int kLayerCount = 32;

// This run's Box2D world. No code of the game runs inside its step, so it is never changed while locked.
class World : private b2ContactFilter {
 public:
  World();
  static World& Get();

  // Brings bodies and colliders up to date. Hinges wait for the step: the game rearranges them between
  // queries.
  void Sync();
  void Step();
  void Interpolate(float fraction);

  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool Interact(const Shape& a, const Shape& b) const;

  // Calls `visit` with each fixture that may reach into the box.
  template <class Visit>
  void ForEachNear(const b2AABB& box, Visit visit) const {
    struct Callback : b2QueryCallback {
      explicit Callback(Visit& visit) : visit(visit) {}
      bool ReportFixture(b2Fixture* fixture) override { return visit(*fixture), true; }
      Visit& visit;
    } callback(visit);
    box2d.QueryAABB(&callback, box);
  }

  // True when the move that a mirror reports is the step's own doing; it will be told to follow.
  bool NoteCarried(Mirror& mirror);
  // Moves a body's object on behalf of the step.
  void Place(Body& body, SceneObject& object, Vec2 position, float angle);

  b2World box2d;
  // What a hinge without a connected body holds on to.
  b2Body& ground;
  Contacts contacts;
  std::array<std::string, kLayerCount> layerNames;
  std::uint32_t shapeCount = 0;

  Mirror::Queue staleBodies;
  Mirror::Queue staleShapes;
  Mirror::Queue staleHinges;
  // The enabled ones. Any of them may be waiting for a body, so all are looked at when bodies have changed.
  std::vector<Hinge*> hinges;
  bool bodiesChanged = false;
  // Bodies whose colliders or mass have changed.
  std::vector<Body*> unweighed;

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  template <class Visit>
  void ForEachBody(Visit visit);

  std::array<LayerMask, kLayerCount> ignoredLayers{};
  bool layersChanged = false;
  Mirror* beingPlaced = nullptr;
  Mirror::Queue carried;
};

}  // namespace pinfall::detail
