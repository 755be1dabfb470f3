#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/geometry/contour.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace pinfall {

class Rigidbody;

namespace detail {
class Shape;
}

// A shape on its object's layer, in its object's own space: it follows every move and change of scale. It
// belongs to the nearest body at or above the object, and is static when there is none. Setters throw
// `std::invalid_argument` for a shape without area or a number that physics can't take, and change nothing.
class Collider : public Component {
 public:
  ~Collider() override;

  // A trigger stops nothing, and reports what enters and leaves it.
  bool IsTrigger() const;
  void SetTrigger(bool trigger);
  // For tap targets: found by queries, but without contacts, trigger events or weight.
  bool IsQueryOnly() const;
  void SetQueryOnly(bool queryOnly);

  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  // 0.4 unless set. A contact uses the geometric mean of its two sides.
  void SetFriction(float friction);
  // From 0, the default, to 1. A contact uses the larger of its two sides.
  void SetBounce(float bounce);

  // Null when there is none.
  Rigidbody* AttachedBody() const;
  // The object that casts and contacts name: that of the body, or the collider's own when it has none.
  SceneObject& BodyObject() const;

 protected:
  Collider();

  std::unique_ptr<detail::Shape> shape;

 private:
  friend class detail::Shape;

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;
  void OnMoved() final;
  void OnLayerChanged() final;
};

// Stays round under an uneven scale, of which it takes the larger side.
class CircleCollider final : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f) { SetRadius(radius); }

  float Radius() const;
  void SetRadius(float radius);
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}) { SetSize(size); }

  Vec2 Size() const { return size; }
  void SetSize(Vec2 value);

 private:
  Vec2 size;
};

// Any outline, concave or in several parts. It has no shape until it is given one.
class PolygonCollider final : public Collider {
 public:
  const std::vector<Contour>& Paths() const { return paths; }
  // A path inside another is a hole in it. Paths must not cross themselves or each other.
  void SetPaths(std::vector<Contour> value);
  // Takes the outline of the picture's opaque part as a sprite renderer with these settings draws it. `size`
  // is in world units, and counts only for a sliced or tiled picture.
  void FitTo(const Sprite& sprite, DrawMode mode = DrawMode::Simple, Vec2 size = {});

 private:
  std::vector<Contour> paths;
};

}  // namespace pinfall
