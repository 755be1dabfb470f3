/*
 * Turns templates into objects, either as new copies or through a pool that reuses inactive ones
 * by template name.
 */
#include "engine/scene/template.h"

#include <map>
#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/scene/lifecycle.h"

namespace pinfall {
namespace {

PerRun<std::map<std::string, std::vector<Handle<SceneObject>>>> pooled;

void Place(SceneObject& object, Vec2 position, float angle) {
  object.SetPosition(position);
  object.SetAngle(angle);
}

void RequireBuilder(const Template& source) {
  if (!source) throw std::invalid_argument("The template to instantiate is empty");
}

}  // namespace

SceneObject& Instantiate(const Template& source, SceneObject* parent) {
  // Checked before Create, so an empty template leaves no object behind.
  RequireBuilder(source);
  SceneObject& root = SceneObject::Create(source.name, parent);
  Lifecycle::Construct(root, [&] { source.build(root); });
  return root;
}

SceneObject& Instantiate(const Template& source, Vec2 position, float angle, SceneObject* parent) {
  RequireBuilder(source);
  // Placing is made part of the build, so components already find the final position when they
  // wake.
  const auto buildAndPlace = [&](SceneObject& root) {
    source.build(root);
    Place(root, position, angle);
  };
  return Instantiate({source.name, buildAndPlace}, parent);
}

SceneObject& ObjectPool::Spawn(const Template& source, Vec2 position, float angle) {
  auto& copies = (*pooled)[source.name];
  // Pooled copies may have been destroyed, for instance with their scene, which leaves empty
  // handles.
  std::erase_if(copies, [](const auto& copy) { return !copy; });
  const auto free = std::ranges::find_if(copies, [](const auto& copy) { return !copy->IsActive(); });
  SceneObject& copy =
      free != copies.end() ? **free : *copies.emplace_back(Instantiate(source, position, angle));
  // A reused copy may have been given a parent since. It is moved out and placed before it is
  // switched on, so OnEnable sees the new place.
  copy.SetParent(nullptr);
  Place(copy, position, angle);
  copy.SetActive(true);
  return copy;
}

}  // namespace pinfall
