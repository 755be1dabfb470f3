#pragma once

#include "engine/core/per_run.h"

namespace pinfall::sdk {

// One `T` for each run, made on first use from any thread.
template <class T>
class OvSingleton {
 public:
  static T& Instance() { return *instance; }

 private:
  static inline PerRun<T> instance;
};

}  // namespace pinfall::sdk
