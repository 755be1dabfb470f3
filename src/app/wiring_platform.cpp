#include "app/wiring.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_attribution.h"
#include "platform/local/local_mediation.h"
#include "platform/platform.h"

namespace pinfall {

void InstallPlatform(const AppSettings& /*settings*/) {
  Platform::Install<AnalyticsBackend, LocalAnalytics>();
  Platform::Install<EngineAnalytics, LocalEngineAnalytics>();
  Platform::Install<Attribution, LocalAttribution>();
  Platform::Install<MediationNetwork, LocalMediation>();
}

}  // namespace pinfall
