#pragma once

#include "engine/scene/scenes.h"
#include "sdk/core/ov_game_obj.h"

namespace pinfall::sdk {

// A component that is added to the host object on first use. Once it exists, further copies remove
// themselves.
template <class T>
class OvMonoSingleton : public Component {
 public:
  static T& Instance() {
    if (!instance) instance = OvGameObj::Instance().AddIfNotExist<T>();
    return *instance;
  }

 protected:
  void Awake() override {
    Scenes::MakePersistent(Object());
    if (instance && instance.Get() != this) Destroy(*this);
  }

 private:
  static inline Handle<T> instance;
};

}  // namespace pinfall::sdk
