#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/per_run.h"
#include "engine/core/strings.h"

namespace pinfall {

// The outside services of this run, each under its interface. They are installed before the first scene.
class Platform {
 public:
  // `Platform::Install<Haptics, LocalHaptics>()`. Replaces the one installed before.
  template <class Service, class Implementation, class... Args>
  static Implementation& Install(Args&&... args) {
    auto implementation = std::make_shared<Implementation>(std::forward<Args>(args)...);
    *installed<Service> = implementation;
    return *implementation;
  }

  // Throws when none is installed. Tests name the implementation to reach its switches.
  template <class Service, class Implementation = Service>
  static Implementation& Get() {
    auto* service = dynamic_cast<Implementation*>(installed<Service>->get());
    if (!service) throw std::logic_error("No " + ShortTypeName(typeid(Implementation)) + " is installed");
    return *service;
  }

 private:
  template <class Service>
  static inline PerRun<std::shared_ptr<Service>> installed;
};

}  // namespace pinfall
