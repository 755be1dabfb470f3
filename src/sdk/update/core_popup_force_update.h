#pragma once

#include "engine/routines/task.h"
#include "engine/scene/component.h"
#include "sdk/config/orvane_config.h"

namespace pinfall::sdk {

struct ForceUpdateConfig : OrvaneConfig {
  // Empty for the app's own page in the store.
  std::string ov_core_popupUpdate_url_store_android;
  std::string ov_core_popupUpdate_url_store_ios;
  // An older app must be updated.
  std::string ov_core_popupUpdate_minVersion_android;
  std::string ov_core_popupUpdate_minVersion_ios;
  // An older app should be.
  std::string ov_core_popupUpdate_targetVersion_android;
  std::string ov_core_popupUpdate_targetVersion_ios;
  PINFALL_FIELDS(ov_core_popupUpdate_url_store_android, ov_core_popupUpdate_url_store_ios,
                 ov_core_popupUpdate_minVersion_android, ov_core_popupUpdate_minVersion_ios,
                 ov_core_popupUpdate_targetVersion_android, ov_core_popupUpdate_targetVersion_ios)
};

// Shows the update popup, once the SDK has started, when the remote configuration names a newer version.
class CorePopupForceUpdate : public Component {
 public:
  // After the first scene has loaded.
  static void Init();

  // 1 when `v1` is the higher, 0 when they are equal as far as the shorter goes, and -1 when `v2` is the
  // higher or a part that is compared is no number.
  static int CompareVersion(std::string_view v1, std::string_view v2);

 private:
  void Awake() override;
  Routine ICheck();
};

}  // namespace pinfall::sdk
