#pragma once

#include "engine/core/per_run.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"

namespace pinfall {
namespace detail {

enum class Lifetime { Scene, Run };

// The first active `T` of the loaded scenes, or one on a new object.
template <class T>
T& FindOrCreate(Lifetime lifetime) {
  if (T* found = Scenes::Find<T>()) return *found;
  SceneObject& object = SceneObject::Create("[@" + ShortTypeName(typeid(T)) + "]");
  if (lifetime == Lifetime::Run) Scenes::MakePersistent(object);
  return object.Add<T>();
}

}  // namespace detail

// Base of a service `T`: one component that everyone reaches through `T::Instance()`. It survives a scene
// load only on a persistent object. Main thread only.
template <class T>
class SingletonMono : public Component {
 public:
  // The known instance, else the first active one, else a new one on an object named "[@T]".
  static T& Instance() { return *GetInstance(!singleton); }
  static T& instance() { return Instance(); }
  // With `autoNew`, searches or creates even when an instance is known; without, may answer null.
  static T* GetInstance(bool autoNew) {
    if (autoNew) singleton = detail::FindOrCreate<T>(detail::Lifetime::Scene);
    return singleton.Get();
  }
  // Never searches: false until someone has asked for the instance.
  static bool IsInstanceValid() { return static_cast<bool>(singleton); }

  // Names the object after the service.
  void Reset() { Object().name = ShortTypeName(typeid(T)); }

 private:
  static inline Handle<T> singleton;
};

// The same, but an instance that it has to create is persistent.
template <class T>
class SingletonMonoDontDestroy : public Component {
 public:
  static T& Instance() {
    if (!singleton) singleton = detail::FindOrCreate<T>(detail::Lifetime::Run);
    return *singleton;
  }
  static bool IsInstanceValid() { return static_cast<bool>(singleton); }

  void Reset() { Object().name = ShortTypeName(typeid(T)); }

 private:
  static inline Handle<T> singleton;
};

// One plain object for the run, made on first use.
template <class T>
class Singleton {
 public:
  static T& Instance() { return *singleton; }
  static T& instance() { return *singleton; }

 private:
  static inline PerRun<T> singleton;
};

}  // namespace pinfall
