/*
 * Keeps the registered builders, the loaded scenes and the loads under way. Load only queues a
 * request; ApplyLoads later activates it, or holds it back while its status forbids activation.
 * Activate empties the old scenes if asked to, builds the new one asleep, wakes it and raises the
 * loaded event. Objects in the persistent scene are outside the list of loaded scenes, so they
 * survive until UnloadAll.
 */
#include "engine/scene/scenes.h"

#include <list>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/lifecycle.h"

namespace pinfall {
namespace {

constexpr float kHeldProgress = 0.9f;

struct Registration {
  std::string name;
  std::function<void(Scene&)> build;
};

struct PendingLoad {
  std::string name;
  LoadMode mode;
  std::shared_ptr<SceneLoad> status;
};

// Loaded scenes sit in a linked list because root objects and beingBuilt point at them, and adding
// a scene must not move the others.
struct SceneState {
  std::vector<Registration> registered;
  std::vector<PendingLoad> pending;
  // The first is the active scene.
  std::list<Scene> loaded = [] {
    std::list<Scene> scenes;
    scenes.emplace_back("");
    return scenes;
  }();
  Scene persistent{"Persistent"};
  Scene* beingBuilt = nullptr;
  Event<const Scene&, LoadMode> onLoaded;
};
PerRun<SceneState> state;

const Registration& RegistrationOf(std::string_view name) {
  const auto found = std::ranges::find(state->registered, name, &Registration::name);
  if (found == state->registered.end())
    throw std::invalid_argument(fmt::format("there is no scene '{}'", name));
  return *found;
}

}  // namespace

SceneObject& Scene::Add(std::string objectName) {
  return Add({std::move(objectName), [](SceneObject&) {}});
}

SceneObject& Scene::Add(const Template& source) {
  SceneObject& root = Instantiate(source);
  // While this scene is being built it is the active one, and the root is already in the right
  // place. Otherwise the root was made in the active scene and moves here.
  if (root.scene != this) root.MoveTo(nullptr, *this);
  return root;
}

void Scenes::Register(std::string name, std::function<void(Scene&)> build) {
  // A repeated name replaces the old builder and goes to the end of the order. This must come
  // before the name is moved from.
  std::erase_if(state->registered, [&](const Registration& old) { return old.name == name; });
  state->registered.push_back({std::move(name), std::move(build)});
}

std::vector<std::string> Scenes::RegisteredNames() {
  std::vector<std::string> names;
  for (const Registration& registration : state->registered) names.push_back(registration.name);
  return names;
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name, LoadMode mode) {
  // An unknown name throws here, before anything is queued.
  state->pending.push_back({RegistrationOf(name).name, mode, std::make_shared<SceneLoad>()});
  return state->pending.back().status;
}

Event<const Scene&, LoadMode>& Scenes::OnLoaded() { return state->onLoaded; }

// During a build, new roots join the scene being built, even if it is loaded as Additive.
Scene& Scenes::Active() { return state->beingBuilt ? *state->beingBuilt : state->loaded.front(); }

void Scenes::MakePersistent(SceneObject& root) {
  if (!root.scene || root.scene == &state->persistent) return;
  root.MoveTo(nullptr, state->persistent);
  // A root's activity depends on whether its scene is awake, and the scene has just changed.
  Lifecycle::Refresh(root);
}

std::vector<SceneObject*> Scenes::Roots() {
  std::vector<SceneObject*> roots;
  const auto append = [&roots](const Scene& scene) {
    for (const auto& root : scene.roots) roots.push_back(root.get());
  };
  for (const Scene& scene : state->loaded) append(scene);
  append(state->persistent);
  return roots;
}

std::vector<SceneObject*> Scenes::ActiveObjects() {
  std::vector<SceneObject*> objects;
  for (SceneObject* root : Roots()) root->CollectSubtree(objects, Include::ActiveOnly);
  // The walk takes in roots regardless of their switch and skips children by their own switch
  // alone. This removes what is still inactive, such as objects in a sleeping scene.
  std::erase_if(objects, [](const SceneObject* object) { return !object->IsActiveInHierarchy(); });
  return objects;
}

SceneObject* Scenes::FindObject(std::string_view name) {
  const std::vector<SceneObject*> objects = ActiveObjects();
  const auto found = std::ranges::find(objects, name, &SceneObject::name);
  return found == objects.end() ? nullptr : *found;
}

void Scenes::ApplyLoads() {
  // The queue is emptied first, so a load requested by a builder or callback waits for the next
  // call, and held loads can be put back during the loop.
  for (PendingLoad& load : std::exchange(state->pending, {})) {
    if (load.status->allowActivation) {
      Activate(load.name, load.mode);
      *load.status = {.progress = 1, .isDone = true};
    } else {
      load.status->progress = kHeldProgress;
      state->pending.push_back(std::move(load));
    }
  }
}

void Scenes::Activate(const std::string& name, LoadMode mode) {
  if (mode == LoadMode::Single) {
    // The active scene goes last: it receives whatever the others create as they die.
    for (auto old = state->loaded.rbegin(); old != state->loaded.rend(); ++old) Empty(*old);
    state->loaded.clear();
  }
  // After a Single load the list was cleared, so this scene becomes the front one and thus active.
  // An Additive scene goes behind it.
  Scene& scene = state->loaded.emplace_back(name);
  scene.awake = false;
  state->beingBuilt = &scene;
  Guarded([&] { RegistrationOf(name).build(scene); });
  state->beingBuilt = nullptr;
  scene.awake = true;
  // One call for all roots lets every object in the new scene wake before any of them is enabled.
  Lifecycle::Refresh(Roots());
  Guarded([&] { state->onLoaded.Raise(scene, mode); });
}

// Takes the last root afresh each time, since OnDestroy may add or remove roots.
void Scenes::Empty(Scene& scene) {
  // Asleep, so that an object which `OnDestroy` creates can't wake and create yet another.
  scene.awake = false;
  while (!scene.roots.empty()) DestroyNow(*scene.roots.back());
}

void Scenes::UnloadAll() {
  state->pending.clear();
  // Repeats because an OnDestroy in the persistent scene may create roots in the active scene,
  // which was emptied before it.
  while (!Roots().empty()) {
    for (Scene& scene : state->loaded) Empty(scene);
    Empty(state->persistent);
  }
}

}  // namespace pinfall
