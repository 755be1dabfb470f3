/*
 * Decides after the SDK's start whether the player must or should update, and shows the popup
 * accordingly. `Init` subscribes to the end of the start, which adds the component; its `Awake`
 * then starts the routine that compares versions and builds the popup.
 */
#include "sdk/update/core_popup_force_update.h"

#include "engine/core/application.h"
#include "engine/core/culture.h"
#include "engine/routines/thread_pool.h"
#include "sdk/core/ov_game_obj.h"
#include "sdk/update/orvane_popup_force_update.h"

namespace pinfall::sdk {

void CorePopupForceUpdate::Init() {
  OrvaneMain::OnInitComplete->Add([] { OvGameObj::Instance().AddIfNotExist<CorePopupForceUpdate>(); });
}

int CorePopupForceUpdate::CompareVersion(std::string_view v1, std::string_view v2) {
  const std::vector<std::string> parts1 = Split(v1, '.');
  const std::vector<std::string> parts2 = Split(v2, '.');
  // Parts are compared as numbers, from the left: "1.10" against "1.9" gives 1, since 10 is above
  // 9. "1.2" against "1.2.7" gives 0, because the third part has no partner.
  for (std::size_t i = 0; i < std::min(parts1.size(), parts2.size()); ++i) {
    const std::optional<int> number1 = ParseInt(parts1[i]);
    const std::optional<int> number2 = ParseInt(parts2[i]);
    if (!number1 || !number2) return -1;
    if (*number1 != *number2) return *number1 > *number2 ? 1 : -1;
  }
  return 0;
}

void CorePopupForceUpdate::Awake() { StartRoutine(ICheck()); }

// The template comes from the pool, and the popup on a later frame, so that the check never holds up the
// frame in which the SDK has started.
Routine CorePopupForceUpdate::ICheck() {
  const auto config = OrvaneConfig::Instance<ForceUpdateConfig>();
  const std::string& version = Application::Version();
  // The configured version goes first, so a result above 0 means that the app is older. A part
  // that is no number gives -1 and therefore asks for no update.
  const bool must = CompareVersion(config->ov_core_popupUpdate_minVersion_android, version) > 0;
  const bool should = CompareVersion(config->ov_core_popupUpdate_targetVersion_android, version) > 0;
  if (!must && !should) co_return;

  const Template layout = co_await InBackground(&OrvanePopupForceUpdate::Layout);
  auto& popup = Instantiate(layout).Require<OrvanePopupForceUpdate>();
  // The minimum wins when both hold: with a minimum of 2.0, a target of 2.5 and an app at 1.9, the
  // popup has no cancel button.
  must ? popup.ShowOkOnly() : popup.ShowOkCancel();
  popup.UpdateUI();
}

}  // namespace pinfall::sdk
