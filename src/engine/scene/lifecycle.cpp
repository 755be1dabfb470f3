/*
 * Runs component callbacks from Awake to OnDestroy. Other code changes a flag, the tree or a scene
 * and then calls Refresh, which works out afresh what is active and calls back the components
 * whose state differs. Components that become live before they have started wait in a queue for
 * StartNew, which each update pass runs first. Destruction is immediate or queued; FinishFrame
 * carries out the queue, prunes the update list and only then frees memory, so it belongs after
 * the frame's callbacks.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"

namespace pinfall {
namespace {

struct Lists {
  // In the order in which they were enabled.
  std::vector<Component*> updating;
  std::vector<Handle<Component>> unstarted;
  std::vector<Handle<SceneObject>> doomedObjects;
  std::vector<Handle<Component>> doomedComponents;
  // Destroyed, but kept in memory to the end of the frame: their own code may still be running.
  std::vector<std::unique_ptr<Tracked>> remains;
};
PerRun<Lists> lists;

}  // namespace

void Destroy(SceneObject& object) { lists->doomedObjects.emplace_back(object); }
void Destroy(Component& component) { lists->doomedComponents.emplace_back(component); }
void DestroyNow(SceneObject& object) { Lifecycle::DestroyNow(object); }
void DestroyNow(Component& component) { Lifecycle::DestroyNow(component); }

void Lifecycle::Wake(Component& component) {
  if (component.awoken || component.dying || !component.object->activeInHierarchy) return;
  // Set before the call, so that a Refresh set off by Awake itself doesn't wake the component
  // twice.
  component.awoken = true;
  Guarded([&] { component.Awake(); });
}

void Lifecycle::Refresh(Component& component) {
  Wake(component);
  const bool live = component.enabled && !component.dying && component.object->activeInHierarchy;
  // The new state is stored before the callback, so a nested Refresh sees it and returns. A
  // component switched off before it was ever live goes from false to false and gets no OnDisable.
  if (std::exchange(component.live, live) == live) return;
  // Toggling may queue a component more than once; StartNew drops the repeats by the started flag.
  if (live && !component.started) lists->unstarted.emplace_back(component);
  if (live && !std::exchange(component.listed, true)) lists->updating.push_back(&component);
  Guarded([&] { live ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::UpdateActivity(SceneObject& object, std::vector<Component*>& affected) {
  const bool outerIsActive =
      object.parent ? object.parent->activeInHierarchy : object.scene && object.scene->awake;
  const bool active = outerIsActive && object.active && !object.underConstruction && !object.dying;
  // Children depend on this object only through activeInHierarchy, so if that is unchanged the
  // subtree needs no visit.
  if (std::exchange(object.activeInHierarchy, active) == active) return;
  for (const auto& component : object.components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : object.children) UpdateActivity(*child, affected);
}

void Lifecycle::Refresh(SceneObject& object) { Refresh(std::vector{&object}); }

// Works in three passes, so that every Awake sees the new activity of the whole group and runs
// before the group's first OnEnable. The plain pointers in the list outlast a callback that
// destroys their target, because remains keeps it in memory until FinishFrame.
void Lifecycle::Refresh(const std::vector<SceneObject*>& objects) {
  std::vector<Component*> affected;
  for (SceneObject* object : objects) UpdateActivity(*object, affected);
  for (Component* component : affected) Wake(*component);
  for (Component* component : affected) Refresh(*component);
}

void Lifecycle::Construct(SceneObject& object, const std::function<void()>& build) {
  object.underConstruction = true;
  // Create has already made the empty root active. This turns it off, so what the builder adds
  // finds an inactive object and stays asleep.
  Refresh(object);
  try {
    build();
  } catch (...) {
    DestroyNow(object);
    throw;
  }
  object.underConstruction = false;
  Refresh(object);
}

void Lifecycle::StartNew() {
  while (!lists->unstarted.empty()) {
    for (Component& component : Alive(std::exchange(lists->unstarted, {}))) {
      // The live test comes first: a component that is off by now keeps started false and is
      // queued again when next enabled.
      if (component.live && !std::exchange(component.started, true)) Guarded([&] { component.Start(); });
    }
  }
}

void Lifecycle::CallEach(bool Component::* isWanted, void (Component::*callback)()) {
  StartNew();
  const std::vector<Component*>& updating = lists->updating;
  // By index: a callback may enable further components.
  for (std::size_t i = 0, count = updating.size(); i < count; ++i) {
    Component& component = *updating[i];
    // A component that was off during StartNew may be enabled by an earlier callback of this pass.
    // It is live but not started, so it waits for the next pass.
    if (component.*isWanted && component.live && component.started) Guarded([&] { (component.*callback)(); });
  }
}

void Lifecycle::FixedUpdate() { CallEach(&Component::hasFixedUpdate, &Component::FixedUpdate); }
void Lifecycle::Update() { CallEach(&Component::hasUpdate, &Component::Update); }
void Lifecycle::LateUpdate() { CallEach(&Component::hasLateUpdate, &Component::LateUpdate); }

void Lifecycle::NotifyAll(const std::function<void(Component&)>& notify) {
  for (Component* component : Scenes::FindAll<Component>()) {
    if (component->IsAlive()) Guarded([&] { notify(*component); });
  }
}

void Lifecycle::NotifyPause(bool paused) {
  NotifyAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::NotifyFocus(bool focused) {
  NotifyAll([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Lifecycle::NotifyQuit() {
  NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::DestroyNow(SceneObject& object) {
  if (!object.IsAlive() || std::exchange(object.dying, true)) return;
  // With dying set, this turns the whole subtree off, so OnDisable comes before OnDestroy.
  Refresh(object);
  // All are told before any handle empties, so `OnDestroy` still sees the whole object.
  for (Component* component : object.GetAllInChildren<Component>(Include::Inactive)) {
    if (!std::exchange(component->dying, true) && component->awoken) Guarded([&] { component->OnDestroy(); });
  }
  // The subtree is collected anew, since OnDestroy may have added children that must be retired
  // too.
  for (SceneObject* part : object.Subtree(Include::Inactive)) {
    for (const auto& component : part->components) component->Retire();
    part->Retire();
  }
  lists->remains.push_back(object.Detach());
}

void Lifecycle::DestroyNow(Component& component) {
  if (!component.IsAlive() || std::exchange(component.dying, true)) return;
  Refresh(component);
  if (component.awoken) Guarded([&] { component.OnDestroy(); });
  component.Retire();
  auto& components = component.object->components;
  // Looked up only now, because OnDestroy may have added or removed components.
  const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  lists->remains.push_back(std::move(*place));
  components.erase(place);
}

void Lifecycle::FinishFrame() {
  // Repeats because an OnDestroy may queue further objects or components.
  while (!lists->doomedComponents.empty() || !lists->doomedObjects.empty()) {
    for (Component& component : Alive(std::exchange(lists->doomedComponents, {}))) DestroyNow(component);
    for (SceneObject& object : Alive(std::exchange(lists->doomedObjects, {}))) DestroyNow(object);
  }
  Routines::DropStopped();
  // Must precede the freeing of remains, or the list would keep dangling pointers. Destroyed
  // components are no longer live and drop out here, as do those without any update callback.
  std::erase_if(lists->updating, [](Component* component) {
    component->listed =
        component->live && (component->hasUpdate || component->hasLateUpdate || component->hasFixedUpdate);
    return !component->listed;
  });
  std::exchange(lists->remains, {}).clear();
}

}  // namespace pinfall
