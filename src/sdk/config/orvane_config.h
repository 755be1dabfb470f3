#pragma once

#include <memory>
#include <typeindex>

#include "sdk/core/orvane_main.h"
#include "sdk/data/json_util.h"

namespace pinfall::sdk {

// Base of the typed remote configurations: records whose field names are configuration keys and whose initial
// values are the defaults. The static methods may be called from any thread, and never wait for the network.
class OrvaneConfig {
 public:
  // The start-up step that downloads the configuration. It ends when the download has, either way.
  class OvConfigInit : public IOvInit {
   public:
    Steps Init() override;
    // Blocks. After a failure the stored configuration stays in force.
    static void UpdateFromWeb();
  };

  // Raised on the main thread after a download that succeeded.
  static inline PerRun<OvEvent> OnUpdateFromNet;

  // Never null. A download changes what later calls answer, not an instance that was handed out. When any
  // value does not fit its field, that is logged and all fields keep their defaults.
  template <std::derived_from<OrvaneConfig> T>
  static std::shared_ptr<const T> Instance() {
    return std::static_pointer_cast<const T>(Cached(typeid(T), [](const Json& configs) -> Shared {
      return std::make_shared<T>(JsonUtil::FromValue<T>(configs));
    }));
  }

  // The name of the test that the player is in.
  static NullableText RunningAbTesting();
  // Its keys and values: "difficulty:2_shop:b".
  static std::string AbTestingString();

  static ExecState UpdateFromNet();
  static void SetUpdateFromNet(ExecState state);

 private:
  using Shared = std::shared_ptr<const OrvaneConfig>;
  static Shared Cached(std::type_index type, Shared (*build)(const Json& configs));
};

}  // namespace pinfall::sdk
