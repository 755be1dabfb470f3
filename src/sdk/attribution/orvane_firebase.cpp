/*
 * Has the analytics backend check its dependencies and, only when they are available, sets the
 * user id and asks for a push token. Until a token arrives, the one that an earlier run saved is
 * served, or empty text when there is none.
 */
#include "sdk/attribution/orvane_firebase.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "platform/analytics.h"
#include "platform/platform.h"
#include "sdk/data/ov_data_pool.h"
#include "sdk/data/ov_device_info_repo.h"

namespace pinfall::sdk {
namespace {

constexpr const char* kTokenKey = "orvane_analytics_firebase_token";

}  // namespace

void OrvaneFirebase::Awake() {
  Scenes::MakePersistent(Object());
  *firebaseToken = OvDataPool::Instance().GetOrSet<std::string>(kTokenKey, "");
  Platform::Get<AnalyticsBackend>().CheckAndFixDependencies(*this, [this](DependencyStatus status) {
    if (status == DependencyStatus::Available) {
      OnAvailable();
    } else {
      Log::Error("Could not resolve all Firebase dependencies: {0}", "UnavailableOther");
    }
  });
}

void OrvaneFirebase::OnAvailable() {
  *isInitialize = true;
  Log::Info("Firebase init success");
  AnalyticsBackend& backend = Platform::Get<AnalyticsBackend>();
  backend.SetUserId(OvDeviceInfoRepo::DeviceId());
  backend.RequestPushToken(*this, [](const std::string& token) {
    // An empty answer must not replace the last token, neither in memory nor in the store.
    if (token.empty()) return;
    *firebaseToken = token;
    OvDataPool::Instance().Save(kTokenKey, token);
  });
}

}  // namespace pinfall::sdk
