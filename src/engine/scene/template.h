#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"

namespace pinfall {

// The recipe of an object: a function that fills an empty root with components and children. Nothing that it
// adds wakes until it has returned.
struct Template {
  // Given to each copy. The object pool also tells templates apart by it.
  std::string name;
  std::function<void(SceneObject& root)> build;

  explicit operator bool() const { return build != nullptr; }
};

// Makes a copy under `parent`, or at the root of the active scene, and wakes it. An exception from the
// builder leaves nothing behind.
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
// The same at a place in the world.
SceneObject& Instantiate(const Template& source, Vec2 position, float angle = 0,
                         SceneObject* parent = nullptr);

// Keeps copies of templates for reuse. A copy is free again as soon as it is inactive.
class ObjectPool {
 public:
  // An active copy at the root of the active scene.
  static SceneObject& Spawn(const Template& source, Vec2 position, float angle = 0);
  static void Recycle(SceneObject& copy) { copy.SetActive(false); }
};

}  // namespace pinfall
