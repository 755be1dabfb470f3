#include "game/services/services_test.h"

#include "engine/ui/ui.h"
#include "framework/services/analytic_service.h"
#include "game/services/firebase_manager.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_attribution.h"
#include "platform/local/local_device.h"
#include "platform/local/local_direct_ads.h"
#include "platform/local/local_haptics.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_review.h"
#include "platform/local/local_store.h"
#include "support/analytics_lines.h"

namespace pinfall {

// Nothing is drawn; the call is counted and its parameters are kept for the test to inspect or
// call back.
bool ServicesTest::ScreenSpy::Show(const GUIParameters& parameter) {
  ++shows;
  parameters = parameter;
  status = GUIStatus::Showed;
  return true;
}

void ServicesTest::Wire() {
  Platform::Install<AnalyticsBackend, LocalAnalytics>();
  Platform::Install<Attribution, LocalAttribution>();
  Platform::Install<Device, LocalDevice>();
  Platform::Install<DirectAds, LocalDirectAds>();
  Platform::Install<Haptics, LocalHaptics>();
  Platform::Install<RemoteConfigClient, LocalRemoteConfig>("");
  Platform::Install<ReviewManager, LocalReview>();
  Platform::Install<Store, LocalStore>();
  AnalyticService::hooks->purchase = "purchase";
  AnalyticService::hooks->logToFirebase = [](const std::string& name, const EventData& data) {
    FirebaseManager::LogEvent(name, data);
  };

  SceneObject& screens = SceneObject::Create("Screens");
  auto& manager = screens.Add<GUIManagerBase>();
  // The spies are added in the order of the screen ids, one for each.
  for (int id = 0; id < GUIName::kCount; ++id) manager.listHandler.emplace_back(screens.Add<ScreenSpy>());
}

void ServicesTest::Relaunch() {
  Restart();
  Wire();
}

void ServicesTest::KillAndRelaunch() {
  const TempFolder snapshot;
  // Quitting may still write files, which a killed game could not do. The folder is therefore
  // copied first and put back after Quit, before the relaunch reads it.
  copy(folder.path, snapshot.path, std::filesystem::copy_options::recursive);
  Quit();
  remove_all(folder.path);
  copy(snapshot.path, folder.path, std::filesystem::copy_options::recursive);
  Relaunch();
}

void ServicesTest::Press(std::string_view name) {
  // Dialogs need a moment to become reachable. The name must match exactly, the first match is
  // tapped, and a missing control fails the test.
  RunFor(0.5f);
  for (const ReachableControl& control : Ui::ReachableControls()) {
    if (control.object->name != name) continue;
    Tap(control.screenPoint);
    return Step(3);
  }
  FAIL() << "no control named " << name;
}

bool ServicesTest::Shows(std::string_view text) { return std::ranges::count(Ui::VisibleTexts(), text) > 0; }

std::vector<std::string> ServicesTest::TakeEvents() {
  const std::vector<Json> lines = AnalyticsLines("firebase");
  std::vector<std::string> events;
  // The whole log is read each time, but eventsTaken persists between calls, so a call returns
  // just what was added since the last one. User properties appear as name=value.
  for (; eventsTaken < lines.size(); ++eventsTaken) {
    const Json& line = lines[eventsTaken];
    if (line["name"] == Json("user_property")) {
      const auto& [name, value] = line["params"].AsObject().at(0);
      events.push_back(name + "=" + value.AsString());
    } else {
      events.push_back(line["name"].AsString());
    }
  }
  return events;
}

}  // namespace pinfall
