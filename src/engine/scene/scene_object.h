#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pinfall {

class Scene;

enum class Include { ActiveOnly, Inactive };
// What stays the same when an object gets a new parent.
enum class Keep { World, Local };

// A node of a scene. It owns its components and its children; everyone else holds a `Handle`. Plain pointers
// and references stay readable until the end of the frame, even if their target is destroyed meanwhile.
class SceneObject final : public Tracked {
 public:
  // An empty, active object under `parent`, or at the root of the active scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  SceneObject& AddChild(std::string childName, Vec2 position = {});

  std::string name;
  std::string tag;
  // The physics layer, 0 to 31.
  int Layer() const { return layer; }
  void SetLayer(int value);

  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  // Components wake, and are enabled or disabled, inside this call.
  void SetActive(bool value);

  // On an active object the component wakes inside this call.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // `T` is a component class or an interface that components implement. Null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // Throws when there is none.
  template <class T>
  T& Require() const {
    if (T* match = Get<T>()) return *match;
    ThrowMissing(typeid(T));
  }
  template <class T>
  T& GetOrAdd() {
    T* match = Get<T>();
    return match ? *match : Add<T>();
  }
  // On this object or the nearest one above it.
  template <class T>
  T* GetInParent() const {
    T* match = Get<T>();
    return match || !parent ? match : parent->GetInParent<T>();
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> matches;
    Collect(matches);
    return matches;
  }
  // On this object and, in hierarchy order, below it. Descendants that are switched off are left out.
  template <class T>
  std::vector<T*> GetAllInChildren(Include include = Include::ActiveOnly) {
    std::vector<T*> matches;
    for (const SceneObject* object : Subtree(include)) object->Collect(matches);
    return matches;
  }
  template <class T>
  T* GetInChildren(Include include = Include::ActiveOnly) {
    const std::vector<T*> matches = GetAllInChildren<T>(include);
    return matches.empty() ? nullptr : matches.front();
  }
  std::size_t ComponentCount() const { return components.size(); }
  Component& ComponentAt(std::size_t index) const { return *components.at(index); }

  SceneObject* Parent() const { return parent; }
  // Null moves the object to the root of its scene. It becomes the last child.
  void SetParent(SceneObject* newParent, Keep keep = Keep::World);
  // True for the object itself too.
  bool IsUnder(const SceneObject& ancestor) const;
  std::size_t ChildCount() const { return children.size(); }
  SceneObject& Child(std::size_t index) const { return *children.at(index); }
  // A copy, so the caller may change the hierarchy while it walks.
  std::vector<SceneObject*> Children() const;
  // This object and its descendants, parents first.
  std::vector<SceneObject*> Subtree(Include include);
  // A direct child, active or not.
  SceneObject* FindChild(std::string_view childName) const;
  std::size_t SiblingIndex() const;
  // Later siblings are drawn in front. An index past the end means last.
  void SetSiblingIndex(std::size_t index);
  void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

  // Relative to the parent; for an anchored rectangle, relative to its anchor. Angles are in degrees,
  // counter-clockwise.
  Vec2 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec2 position);
  float LocalAngle() const { return localAngles.z; }
  void SetLocalAngle(float degrees) { SetLocalAngles({localAngles.x, localAngles.y, degrees}); }
  // Turns about x and y are drawn as foreshortening.
  Vec3 LocalAngles() const { return localAngles; }
  void SetLocalAngles(Vec3 degrees);
  Vec2 LocalScale() const { return localScale; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
  // The point of the parent from which the local position is measured. For layout components.
  void SetAnchorPoint(Vec2 point);

  // In the world, which canvases share.
  Vec2 Position() const { return WorldMatrix().origin; }
  void SetPosition(Vec2 position);
  float Angle() const { return localAngles.z + (parent ? parent->Angle() : 0); }
  void SetAngle(float degrees) { SetLocalAngle(degrees - (parent ? parent->Angle() : 0)); }
  Vec2 WorldScale() const { return parent ? localScale * parent->WorldScale() : localScale; }
  Vec2 ToWorld(Vec2 localPoint) const { return WorldMatrix().Point(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return WorldMatrix().Inverse().Point(worldPoint); }
  Affine LocalMatrix() const;
  const Affine& WorldMatrix() const;

  // When set, the world matrix that drawing uses for this object and what is below it. Physics puts a body's
  // pose between two steps here; the game's rules never see it.
  std::optional<Affine> drawMatrix;

 private:
  friend class Lifecycle;
  friend class Scene;
  friend class Scenes;
  using List = std::vector<std::unique_ptr<SceneObject>>;

  SceneObject() = default;
  Component& Attach(std::unique_ptr<Component> component);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  template <class T>
  void Collect(std::vector<T*>& matches) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
  }
  void CollectSubtree(std::vector<SceneObject*>& objects, Include include);
  List& Siblings() const;
  Scene& HomeScene() const { return parent ? parent->HomeScene() : *scene; }
  std::unique_ptr<SceneObject> Detach();
  void MoveTo(SceneObject* newParent, Scene& newScene);
  void MarkMoved();

  SceneObject* parent = nullptr;
  // Set on root objects only.
  Scene* scene = nullptr;
  List children;
  std::vector<std::unique_ptr<Component>> components;

  int layer = 0;
  bool active = true;
  bool activeInHierarchy = false;
  bool underConstruction = false;
  bool dying = false;

  Vec2 anchorPoint;
  Vec2 localPosition;
  Vec3 localAngles;
  Vec2 localScale{1, 1};
  mutable Affine worldMatrix;
  mutable bool moved = true;
};

// At the end of the frame.
void Destroy(SceneObject& object);
void Destroy(Component& component);
// At once: callbacks run and handles empty inside the call.
void DestroyNow(SceneObject& object);
void DestroyNow(Component& component);

}  // namespace pinfall
