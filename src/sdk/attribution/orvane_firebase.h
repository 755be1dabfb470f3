#pragma once

#include <string>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace pinfall::sdk {

// Starts the analytics backend and keeps its push token, for a game that does not start the backend itself.
class OrvaneFirebase : public Component {
 public:
  static inline PerRun<bool> isInitialize;
  // The last run's until this run's has arrived.
  static inline PerRun<std::string> firebaseToken;

 private:
  void Awake() override;
  void OnAvailable();
};

}  // namespace pinfall::sdk
