/*
 * Starts the SDK in two steps: one at once, with its addresses, and one after the first scene has
 * loaded.
 */
#include "app/wiring.h"
#include "engine/scene/scenes.h"
#include "sdk/orvane_hooks.h"

namespace pinfall {
namespace {

void OnFirstSceneLoaded(const Scene& /*scene*/, LoadMode /*mode*/) {
  // Takes itself off the list, so that later scene loads don't repeat the step.
  Scenes::OnLoaded().Remove(OnFirstSceneLoaded);
  sdk::OrvaneHooks::AfterFirstSceneLoaded();
}

}  // namespace

void WireSdk(const AppSettings& settings) {
  sdk::OrvaneHooks::BeforeSplashScreen({
      .eventLogUrl = settings.eventLogUrl,
      .abTestingUrl = settings.abTestingUrl,
      .probeUrl = settings.probeUrl,
      .persianProbeUrl = settings.persianProbeUrl,
      .chineseProbeUrl = settings.chineseProbeUrl,
  });
  Scenes::OnLoaded().Add(OnFirstSceneLoaded);
}

}  // namespace pinfall
