#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/backend/body.h"
#include "engine/physics/collider.h"

namespace pinfall::detail {

struct ShapeSettings {
  bool trigger = false;
  bool queryOnly = false;
  float friction = 0.4f;
  float bounce = 0;
  Vec2 offset;
  // A circle when above zero; otherwise the convex pieces count.
  float radius = 0;
  std::vector<Contour> pieces;
};

// The Box2D fixtures of a `Collider`.
class Shape final : public Mirror {
 public:
  explicit Shape(Collider& collider);
  static Shape& Of(const Collider& collider) { return *collider.shape; }

  Collider& Owner() const { return static_cast<Collider&>(component); }
  // Counts colliders from 1 as they are made: an order that is the same in every run.
  std::uint32_t Serial() const { return serial; }
  int Layer() const { return layer; }
  const std::vector<b2Fixture*>& Fixtures() const { return fixtures; }

  const ShapeSettings& Settings() const { return settings; }
  template <class T>
  void Set(T ShapeSettings::* setting, T value) {
    if (settings.*setting == value) return;
    // The fixtures go first, while the settings still say whom they were touching.
    Detach();
    settings.*setting = std::move(value);
    MarkStale();
  }

  // Removes the fixtures from their body.
  void Detach();
  void WakeNeighbours() const;

 private:
  Queue& StaleQueue() const override;
  void Sync() override;
  void Withdraw() override;
  Body& FindBody();
  void CreateCircle();
  void CreatePolygons();
  void CreateFixture(const b2Shape& form);

  std::uint32_t serial;
  ShapeSettings settings;
  // Stands in for a missing `Rigidbody`.
  std::optional<Body> ownBody;

  // What the fixtures were made for.
  Body* body = nullptr;
  Affine toBody;
  int layer = 0;
  std::vector<b2Fixture*> fixtures;
};

}  // namespace pinfall::detail
