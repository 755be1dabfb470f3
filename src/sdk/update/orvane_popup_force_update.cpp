/*
 * Runs the update popup once its layout is built: picks the button group, translates the texts and
 * answers the buttons. The groups and texts must be assigned before the `Show` methods and
 * `UpdateUI` are called.
 */
#include "sdk/update/orvane_popup_force_update.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "sdk/update/core_popup_force_update.h"

namespace pinfall::sdk {
namespace {

// The address comes from a server, and other schemes open files or start programs.
bool IsStoreAddress(std::string_view url) {
  const std::string lower = ToLower(url);
  return lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("market://");
}

}  // namespace

void OrvanePopupForceUpdate::Awake() { Scenes::MakePersistent(Object()); }

void OrvanePopupForceUpdate::ShowOkOnly() {
  groupOkCancel->SetActive(false);
  groupOk->SetActive(true);
}

void OrvanePopupForceUpdate::ShowOkCancel() {
  groupOkCancel->SetActive(true);
  groupOk->SetActive(false);
}

void OrvanePopupForceUpdate::UpdateUI() {
  // `rows` is a value of its own, not a reference into the loaded record, so `row` stays valid to
  // the end of the method.
  const auto rows =
      Resources::Load<OrvanePopupForceUpdateLanguage>("config/OrvanePopupForceUpdateLanguage.json")
          .localizeInfos;
  const auto row = std::ranges::find(rows, Platform::Get<Device>().Facts().language, &LocalizeInfo::Language);
  // Without a row for the language, the texts that the layout put in remain.
  if (row == rows.end()) return;
  textTitle->text = row->Title;
  textUpdate->text = row->Update;
  // Each group has its own update button, so both labels are set, whichever group is showing.
  textUpdate1->text = row->Update;
  textCancel->text = row->Cancel;
}

void OrvanePopupForceUpdate::ButtonUpdate() {
  std::string url = OrvaneConfig::Instance<ForceUpdateConfig>()->ov_core_popupUpdate_url_store_android;
  // An empty address is the configured way to ask for the app's own page, so it takes the same
  // fallback without a warning.
  if (!IsStoreAddress(url)) {
    if (!url.empty()) Log::Warning("[ForceUpdate] The store address is not an http, https or market address");
    url = "market://details?id=" + Application::Identifier();
  }
  Platform::Get<Device>().OpenUrl(url);
}

// Hides the popup without destroying it.
void OrvanePopupForceUpdate::ButtonCancel() { Object().SetActive(false); }

}  // namespace pinfall::sdk
