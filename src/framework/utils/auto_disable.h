#pragma once

#include "engine/scene/template.h"

namespace pinfall {

// Hides its object, or hands it back to the pool, a while after it is enabled.
class AutoDisable : public Component {
 public:
  // In game seconds.
  float TimeDisable = 5;
  bool usePool = false;

 private:
  void OnEnable() override { wait = StartRoutine(IDisable()); }
  void OnDisable() override { wait.Stop(); }

  Routine IDisable() {
    co_await Seconds(TimeDisable);
    usePool ? ObjectPool::Recycle(Object()) : Object().SetActive(false);
  }

  RoutineHandle wait;
};

}  // namespace pinfall
