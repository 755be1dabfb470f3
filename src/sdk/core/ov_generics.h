#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/strings.h"
#include "sdk/core/ov_game_obj.h"
#include "sdk/core/ov_sdk_exception.h"

namespace pinfall::sdk {

// Finds the classes that implement an interface of the SDK. Main thread only.
class OvGenerics {
 public:
  template <class Interface, std::derived_from<Interface> Class>
  static void Register() {
    makers<Interface>->emplace_back(&GetInstance<Class>);
  }

  // One object of each class, in the order of registration. A class that can't be made is left out.
  template <class Interface>
  static std::vector<std::shared_ptr<Interface>> GetInstances() {
    std::vector<std::shared_ptr<Interface>> instances;
    for (const auto& make : *makers<Interface>) Swallowed([&] { instances.push_back(make()); });
    return instances;
  }

  // A new object; for a component, the one on the host object, which goes on owning it.
  template <class Class>
  static std::shared_ptr<Class> GetInstance() {
    if constexpr (!std::is_default_constructible_v<Class>) {
      throw OvSdkException("Failed to created instance of type: " + TypeName(typeid(Class)));
    } else if constexpr (std::derived_from<Class, Component>) {
      return {std::shared_ptr<void>(), &OvGameObj::Instance().AddIfNotExist<Class>()};
    } else {
      return std::make_shared<Class>();
    }
  }

 private:
  template <class Interface>
  static inline PerRun<std::vector<std::function<std::shared_ptr<Interface>()>>> makers;
};

}  // namespace pinfall::sdk
