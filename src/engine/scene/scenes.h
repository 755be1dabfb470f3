#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/template.h"

namespace pinfall {

// A set of root objects that are loaded and unloaded together.
class Scene {
 public:
  explicit Scene(std::string name) : name(std::move(name)) {}

  const std::string& Name() const { return name; }
  // For a scene's builder: a new root object.
  SceneObject& Add(std::string objectName);
  SceneObject& Add(const Template& source);

 private:
  friend class Lifecycle;
  friend class SceneObject;
  friend class Scenes;

  std::string name;
  std::vector<std::unique_ptr<SceneObject>> roots;
  bool awake = true;
};

// `Single` replaces every loaded scene; `Additive` joins them.
enum class LoadMode { Single, Additive };

// A scene load under way.
struct SceneLoad {
  // Clear it before the next frame to hold the scene back.
  bool allowActivation = true;
  // 0.9 while the scene waits to be let in, 1 once it is done.
  float progress = 0;
  bool isDone = false;
};

// The registered and the loaded scenes. Main thread only.
class Scenes {
 public:
  // Nothing that the builder makes wakes until it has returned.
  static void Register(std::string name, std::function<void(Scene&)> build);
  // In the order of registration.
  static std::vector<std::string> RegisteredNames();

  // The scene is built as the next frame begins. Throws for a name that is not registered.
  static std::shared_ptr<SceneLoad> Load(std::string_view name, LoadMode mode = LoadMode::Single);
  // Raised after a scene's objects have woken and before they start.
  static Event<const Scene&, LoadMode>& OnLoaded();

  // The scene that new root objects join: the last one loaded as `Single`.
  static Scene& Active();
  // Lets a root object, with all below it, survive scene loads. Nothing happens to an object with a parent.
  static void MakePersistent(SceneObject& root);

  // Of all scenes, the persistent objects last.
  static std::vector<SceneObject*> Roots();
  // These search active objects only, in hierarchy order.
  static SceneObject* FindObject(std::string_view name);
  template <class T>
  static std::vector<T*> FindAll() {
    std::vector<T*> matches;
    for (const SceneObject* object : ActiveObjects()) object->Collect(matches);
    return matches;
  }
  template <class T>
  static T* Find() {
    for (const SceneObject* object : ActiveObjects()) {
      if (T* match = object->Get<T>()) return match;
    }
    return nullptr;
  }

  // For the frame loop.
  static void ApplyLoads();
  static void UnloadAll();

 private:
  friend class Scene;
  static std::vector<SceneObject*> ActiveObjects();
  static void Activate(const std::string& name, LoadMode mode);
  static void Empty(Scene& scene);
};

}  // namespace pinfall
