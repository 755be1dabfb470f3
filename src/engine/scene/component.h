#pragma once

#include "engine/core/handle.h"
#include "engine/routines/routine.h"

namespace pinfall {

class SceneObject;

// One behaviour or look of a scene object, which owns it. Made with `SceneObject::Add`; the constructor runs
// before the component has an object, so set-up belongs in `Awake`.
class Component : public Tracked {
 public:
  SceneObject& Object() const { return *object; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled, on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return live; }

  // Runs the routine up to its first wait. It stops when the object is deactivated or the component is
  // destroyed; on an inactive object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(std::function<Routine()> body) {
    return StartRoutine(AsRoutine(std::move(body)));
  }
  void StopAllRoutines() { ++routineEpoch; }

 protected:
  // Once, when the object first becomes active, even for a disabled component. Of objects that become active
  // together, all wake before any is enabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only for a component that has woken.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // The object's place in the world is about to differ from what was last read. Not repeated until the place
  // has been read again, which must not happen inside this call.
  virtual void OnMoved() {}
  virtual void OnParentChanged() {}
  virtual void OnLayerChanged() {}

 private:
  friend class SceneObject;
  friend class Lifecycle;

  // A component that does not override one of these is not called for it again.
  virtual void FixedUpdate() { hasFixedUpdate = false; }
  virtual void Update() { hasUpdate = false; }
  virtual void LateUpdate() { hasLateUpdate = false; }

  SceneObject* object = nullptr;
  unsigned routineEpoch = 0;
  bool enabled = true;
  bool awoken = false;
  bool live = false;
  bool started = false;
  bool dying = false;
  bool listed = false;
  bool hasFixedUpdate = true;
  bool hasUpdate = true;
  bool hasLateUpdate = true;
};

}  // namespace pinfall
