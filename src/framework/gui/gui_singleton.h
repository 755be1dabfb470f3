#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"

namespace pinfall::DIdizovire::GUI {

// The screen framework's singleton: the first `T` to wake stays, persistent when it is a root object, and
// every later one is destroyed with its object.
template <class T>
class SingletonMono : public Component {
 public:
  // Null when there is none: it is never created.
  static T* instance() {
    if (!singleton) singleton = Scenes::Find<T>();
    return singleton.Get();
  }

 protected:
  void Awake() override {
    T* self = static_cast<T*>(this);
    if (!singleton || singleton == self) {
      singleton = self;
      Scenes::MakePersistent(Object());
    } else {
      Destroy(Object());
    }
    Scenes::OnLoaded().Add(this, &SingletonMono::OnEventLevelWasLoaded);
  }

  void OnDestroy() override { Scenes::OnLoaded().RemoveAll(this); }

  virtual void OnEventLevelWasLoaded(const Scene& /*scene*/, LoadMode /*mode*/) {
    for (T* other : Scenes::FindAll<T>()) {
      if (singleton != other) DestroyNow(other->Object());
    }
  }

 private:
  static inline Handle<T> singleton;
};

// One plain object for the run.
template <class T>
class Singleton {
 public:
  static T& instance() { return *singleton; }

 private:
  static inline PerRun<T> singleton;
};

}  // namespace pinfall::DIdizovire::GUI
