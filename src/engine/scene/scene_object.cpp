/*
 * Builds and rearranges the tree of scene objects. Each attached object is owned by one list, its
 * parent's children or its scene's roots, and Siblings picks that list from the parent and scene
 * fields, so the fields and the list must change together. Detach and MoveTo do this for moves.
 * Creation, attaching, activation and reparenting end in Lifecycle::Refresh, which runs the
 * callbacks that the change calls for.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace pinfall {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  if (parent && !parent->IsAlive()) ThrowEmptyHandle();
  auto* object = new SceneObject;
  object->name = std::move(name);
  object->parent = parent;
  object->scene = parent ? nullptr : &Scenes::Active();
  // Needs parent and scene to be set already, since they decide which list takes ownership.
  object->Siblings().emplace_back(object);
  Lifecycle::Refresh(*object);
  return *object;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec2 position) {
  SceneObject& child = Create(std::move(childName), this);
  child.localPosition = position;
  return child;
}

void SceneObject::SetActive(bool value) {
  active = value;
  Lifecycle::Refresh(*this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  if (!IsAlive()) ThrowEmptyHandle();
  Component& attached = *components.emplace_back(std::move(component));
  // Refresh reads the owner's activity through this pointer, so it must be set first.
  attached.object = this;
  Lifecycle::Refresh(attached);
  return attached;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("'{}' has no {}", name, ShortTypeName(type)));
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
  if (!IsAlive() || dying || newParent == parent) return;
  if (newParent && !newParent->IsAlive()) ThrowEmptyHandle();
  // IsUnder is true for the object itself, so this also refuses to make an object its own parent.
  if (newParent && newParent->IsUnder(*this)) throw std::logic_error("An object can't be its own ancestor");
  // The world pose is read before the move, because it is computed through the old parent.
  const Vec2 position = Position();
  const float angle = Angle();
  const Vec2 scale = WorldScale();

  MoveTo(newParent, HomeScene());
  for (Component* component : GetAll<Component>()) Guarded([&] { component->OnParentChanged(); });
  if (keep == Keep::World) {
    const Vec2 outer = parent ? parent->WorldScale() : Vec2{1, 1};
    // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5. With a zero in the
    // parent's scale there is no quotient, and the local scale stays as it was.
    if (outer.x != 0 && outer.y != 0) SetLocalScale({scale.x / outer.x, scale.y / outer.y});
    SetAngle(angle);
    SetPosition(position);
  }
  Lifecycle::Refresh(*this);
}

// Leaves activity alone; SetParent and Scenes::MakePersistent call Refresh afterwards.
void SceneObject::MoveTo(SceneObject* newParent, Scene& newScene) {
  std::unique_ptr<SceneObject> self = Detach();
  parent = newParent;
  scene = parent ? nullptr : &newScene;
  Siblings().push_back(std::move(self));
  MarkMoved();
}

// Hands ownership to the caller: dropping the result frees the object with all below it. Siblings
// must not be called until a parent or scene is set again.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  List& siblings = Siblings();
  const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  parent = nullptr;
  scene = nullptr;
  return self;
}

SceneObject::List& SceneObject::Siblings() const { return parent ? parent->children : scene->roots; }

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> list;
  list.reserve(children.size());
  for (const auto& child : children) list.push_back(child.get());
  return list;
}

std::vector<SceneObject*> SceneObject::Subtree(Include include) {
  std::vector<SceneObject*> objects;
  CollectSubtree(objects, include);
  return objects;
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& objects, Include include) {
  objects.push_back(this);
  for (const auto& child : children) {
    // Tests the child's own switch, so one inactive child hides everything below it. The object on
    // which the walk begins is included whatever its state.
    if (child->active || include == Include::Inactive) child->CollectSubtree(objects, include);
  }
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
  const auto found =
      std::ranges::find_if(children, [&](const auto& child) { return child->name == childName; });
  return found == children.end() ? nullptr : found->get();
}

std::size_t SceneObject::SiblingIndex() const {
  if (!parent && !scene) return 0;
  return std::ranges::find(Siblings(), this, &std::unique_ptr<SceneObject>::get) - Siblings().begin();
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  if (!IsAlive()) return;
  List& siblings = Siblings();
  const auto from = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
  // The list holds at least this object, so the subtraction can't wrap, and SIZE_MAX becomes the
  // last place.
  const auto to = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size() - 1));
  if (from < to) {
    // With A B C D, moving A to index 2 gives B C A D; in the other branch, moving D to index 1
    // gives A D B C.
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

}  // namespace pinfall
