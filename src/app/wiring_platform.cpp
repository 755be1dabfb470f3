/*
 * Binds each outside service, known to the rest of the code by its interface, to a local
 * implementation. GameApp runs this ahead of the other wiring steps, so that those can already
 * count on the services.
 */
#include "app/wiring.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_attribution.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_device.h"
#include "platform/local/local_direct_ads.h"
#include "platform/local/local_haptics.h"
#include "platform/local/local_install_referrer.h"
#include "platform/local/local_mediation.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_review.h"
#include "platform/local/local_store.h"
#include "platform/platform.h"

namespace pinfall {

void InstallPlatform(const AppSettings& settings) {
  // `main` asks for this service as a LocalDevice to set its URL opener, so another class here
  // means changing that call too.
  Platform::Install<Device, LocalDevice>();
  Platform::Install<ConsentService, LocalConsent>(settings.consentRequired);
  Platform::Install<InstallReferrer, LocalInstallReferrer>();
  Platform::Install<AnalyticsBackend, LocalAnalytics>();
  Platform::Install<EngineAnalytics, LocalEngineAnalytics>();
  Platform::Install<Attribution, LocalAttribution>();
  Platform::Install<MediationNetwork, LocalMediation>();
  Platform::Install<DirectAds, LocalDirectAds>();
  Platform::Install<Store, LocalStore>();
  Platform::Install<RemoteConfigClient, LocalRemoteConfig>(settings.remoteConfigUrl);
  Platform::Install<ReviewManager, LocalReview>();
  Platform::Install<Haptics, LocalHaptics>();
}

}  // namespace pinfall
