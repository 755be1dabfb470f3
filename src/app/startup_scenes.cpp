/*
 * Fills the first two scenes with their objects. In the boot scene each service added through
 * AddService gets a root object of its own, which is marked to outlive the scene, and its fields
 * are set from the settings right after it is added. The loading view, the direct ads helper and
 * the GUI manager are added without that mark.
 */
#include "app/startup_scenes.h"

#include "engine/ui/log_viewer.h"
#include "framework/gui/gui_base.h"
#include "framework/services/ads_service.h"
#include "framework/services/ads_service_iron_source.h"
#include "framework/services/analytic_service.h"
#include "framework/utils/keep_alive.h"
#include "game/config/room_config_asset.h"
#include "game/data/user_data_service.h"
#include "game/progression/weekly_progression_service.h"
#include "game/services/att_service.h"
#include "game/services/audio_controller.h"
#include "game/services/data_holder.h"
#include "game/services/firebase_manager.h"
#include "game/services/game_service.h"
#include "game/services/google_mobile_ads_helper.h"
#include "game/services/iap_service.h"
#include "game/services/rating_service.h"
#include "screens/screen_registry.h"
#include "screens/screen_templates.h"

namespace pinfall {
namespace {

// Gives the object back, so that the call can wrap the one that creates it.
SceneObject& Persistent(SceneObject& root) {
  root.Add<DontDestroyOnLoad>();
  return root;
}

// The object is named after the service's type. The answer is the new component itself, which lets
// the caller fill in its fields at once.
template <class Service>
Service& AddService(Scene& scene) {
  return Persistent(scene.Add(ShortTypeName(typeid(Service)))).template Add<Service>();
}

void AddAds(Scene& scene, const AppSettings& settings) {
  auto& ads = AddService<AdsService>(scene);
  // The mediation component sits on the same object as AdsService, which is then pointed at it as
  // the implementation to use. The direct ads helper below is separate and gets its own object.
  auto& mediation = ads.Object().Add<AdsServiceIronSource>();
  mediation.androidAppKey = settings.mediationAppKey;
  ads.adsService = mediation;

  auto& direct = scene.Add("GoogleMobileAdsHelper").Add<GoogleMobileAdsHelper>();
  direct.AOA_AdUnitId_Android = settings.appOpenAdUnitAndroid;
  direct.AOA_AdUnitId_iOS = settings.appOpenAdUnitIos;
  direct.IS_AdUnitId_Android = settings.interstitialAdUnitAndroid;
  direct.IS_AdUnitId_iOS = settings.interstitialAdUnitIos;
}

}  // namespace

void BuildBootScene(Scene& scene, const AppSettings& settings) {
  auto& game = AddService<GameService>(scene);
  game.runsStartUp = true;
  game.roomConfigAsset = RoomConfigAsset::Load();
  // The order within each pair matters: the regular address comes first and the debug one second.
  game.levelConfigUrl = {settings.levelTableUrl, settings.levelTableDebugUrl};
  game.weeklyConfigUrl = {settings.weeklyTableUrl, settings.weeklyTableDebugUrl};
  game.roomConfigUrl = {settings.roomTableUrl, settings.roomTableDebugUrl};
  // GameService is given the components, not the objects that carry them, so each template has to
  // contain the component that is required here.
  game.loading = scene.Add(LoadingTemplate()).Require<GUIBase>();
  game.reporter = Instantiate(LogViewerTemplate(), &game.Object()).Require<LogViewer>();

  AddService<FirebaseManager>(scene);
  AddService<UserDataService>(scene);
  AddService<AnalyticService>(scene);
  AddService<WeeklyProgressionService>(scene);
  AddService<IAPService>(scene);
  AddService<ATTService>(scene);
  AddService<RatingService>(scene).storeWebUrl = settings.storeWebUrl;
  AddAds(scene, settings);
  Persistent(scene.Add(AudioController::MakeTemplate()));
  scene.Add(GUIManagerTemplate());
}

void BuildSplashScene(Scene& scene) { scene.Add(DataHolderTemplate()); }

}  // namespace pinfall
