#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace pinfall {

struct PhysicsUtils {
  // The `T` of every body that the circle touches, or with `checkParent` of that body's parent: once for each
  // collider, nearest first. Tap circles are no part of a piece, and don't count.
  template <class T>
  static std::vector<T*> GetCircleCast(Vec2 checkPoint, float radius, bool checkParent = false) {
    std::vector<T*> found;
    for (const CastHit& hit : Physics::CircleCast(checkPoint, radius)) {
      const SceneObject* holder = checkParent ? hit.object->Parent() : hit.object;
      if (!holder || hit.collider->IsQueryOnly()) continue;
      if (T* match = holder->Get<T>()) found.push_back(match);
    }
    return found;
  }
};

}  // namespace pinfall
