#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"
#include "sdk/core/ov_event.h"
#include "sdk/core/steps.h"

namespace pinfall::sdk {

// Called after the game-stop event.
class ITerminalService {
 public:
  virtual ~ITerminalService() = default;
  virtual void OnPostStop() = 0;
};

// Called before the game-continue event.
class IPioneerService {
 public:
  virtual ~IPioneerService() = default;
  virtual void OnPreContinue() = 0;
};

// A component class that is chosen while the game runs.
struct ComponentClass {
  template <std::derived_from<Component> T>
  static ComponentClass Of() {
    return {[](SceneObject& object) -> Component& { return object.GetOrAdd<T>(); }};
  }

  // The object's component of this class, added when it has none.
  Component& (*getOrAdd)(SceneObject& object);
};

// The SDK's persistent host. It carries the SDK's routines, and makes one stop and one continue of the
// engine's pause, focus and quit callbacks. No exception from a handler or a service leaves it.
class OvGameObj : public Component {
 public:
  static inline PerRun<OvEvent> OnUpdate;
  static inline PerRun<OvEvent> OnGameStop;
  static inline PerRun<OvEvent> OnGameContinue;

  // Found or made on first use.
  static OvGameObj& Instance();

  // The host's component of that class, added when it has none.
  Component& AddIfNotExist(const ComponentClass& type) { return type.getOrAdd(Object()); }
  template <class T>
  T& AddIfNotExist() {
    return Object().GetOrAdd<T>();
  }

  // Takes the first step at once, then one a frame.
  void StartSteps(Steps steps);

 private:
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  void CheckGameStop();
  void CheckGameContinue();

  static inline Handle<OvGameObj> instance;

  bool gameStop = false;
  // Discovered when they are first needed.
  std::optional<std::vector<std::shared_ptr<IPioneerService>>> PioneerServices;
  std::optional<std::vector<std::shared_ptr<ITerminalService>>> TerminalServices;
};

}  // namespace pinfall::sdk
