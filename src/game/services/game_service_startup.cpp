/*
 * Takes the game from its first frame to its first scene. On the instance that runs start-up,
 * Start launches WaitingForInit, which goes through its steps in order and raises loadProgression
 * for the loading screen. The configuration must be parsed before the tables are downloaded,
 * because their release addresses are built from it. The splash scene loads meanwhile but is kept
 * from activating until those downloads are over, and isLevelConfigDone then holds the routine
 * back while a level table is still on its way.
 */
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/ui/log_viewer.h"
#include "framework/gui/gui_base.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/services/analytic_service.h"
#include "framework/utils/tiny_downloader.h"
#include "game/analytics/mivo_analytics_helper.h"
#include "game/config/level_config_asset.h"
#include "game/config/room_config_asset.h"
#include "game/data/user_data_service.h"
#include "game/dev/dev_tool.h"
#include "game/progression/weekly_progression_service.h"
#include "game/screens/gui_name.h"
#include "game/screens/system_screen_data.h"
#include "game/services/firebase_manager.h"
#include "game/services/game_service.h"
#include "game/services/iap_service.h"

namespace pinfall {
namespace {

constexpr int kFrameRate = 60;
constexpr float kFirebasePatience = 10;
constexpr float kRemoteConfigPatience = 5;
// Lets the player see the bar fill.
constexpr float kFullBarTime = 1;

}  // namespace

void GameService::Awake() {
  Instance();
  startTime = Time::RealNow();
  if (!runsStartUp) return;
  Log::SetEnabled(DevTool::ShowReporterOnStart());
  if (DevTool::ShowReporterOnStart()) ShowReporter();
  Log::Info("Debug: awake {} -- {} ", Time::RealNow() - startTime, Time::RealNow());
}

void GameService::Start() {
  if (!runsStartUp) return;
  lastTime = Time::RealNow();
  Log::Info("Debug: start {} ", lastTime - startTime);
  Application::SetTargetFrameRate(kFrameRate);
  // The loading screen pulls the progress through this function, so the routine only has to change
  // loadProgression.
  const auto getProgress = [self = Handle<GameService>(this)] { return self->loadProgression; };
  if (loading) loading->Show({LoadingData{.GetProgress = getProgress}});
  // Ends a routine from an earlier Start, so that two start-ups don't run side by side.
  waitInitCoroutine.Stop();
  waitInitCoroutine = StartRoutine(WaitingForInit());
  Log::Info("Debug: start 2 {} ", Time::RealNow() - startTime);
}

void GameService::ShowReporter() {
  if (reporter) reporter->Show();
}

// Each wait for an outside service is bounded: without it, the game goes on with what is cached or built in.
Routine GameService::WaitingForInit() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  const auto splash = Scenes::Load(kSplashScene, LoadMode::Additive);
  // Keeps the scene's objects asleep, among them the DataHolder that supplies the config assets,
  // until this is set to true further down.
  splash->allowActivation = false;
  co_await EndOfFrame();

  FirebaseManager::Instance().Init();
  loadProgression = 0.1f;
  co_await EndOfFrame();
  // User data comes before consent, because the ad services get a switch that asks it whether ads
  // were removed.
  co_await UserDataService::Instance().Init();
  co_await ICheckInitFirebase();

  loadProgression = 0.2f;
  co_await IStartSdk();

  loadProgression = 0.3f;
  AskForConsent();
  co_await ICheckRemoteConfig();

  loadProgression = 0.5f;
  co_await IDownloadTables();

  loadProgression = 1;
  co_await Seconds(kFullBarTime);
  Guarded([] { IAPService::Instance().CheckRestoreIAPData(); });
  MivoAnalyticsHelper::SetUserPropertiesOnStart();
  splash->allowActivation = true;
  // The flag starts out true and is false only while IUpdateLevelConfig waits, so this does not
  // hang when no level download was begun.
  co_await Until([&] { return splash->isDone && isLevelConfigDone; });

  co_await IWaitUntilOnline();
  AnalyticService::Log(MivoAnalyticsHelper::loading_finish);
  OpenFirstScene();
}

Routine GameService::ICheckInitFirebase() {
  co_await Until([] { return FirebaseManager::Instance().IsInitialized(); }, kFirebasePatience);
}

Routine GameService::ICheckRemoteConfig() {
  FirebaseManager& firebase = FirebaseManager::Instance();
  // Ends as soon as the fetch is settled or the device is offline, and after 5 seconds at the
  // latest. Without new values, the text parsed next is the cached or packaged one.
  co_await Until([&firebase] { return firebase.IsRemoteConfigSettled() || IsOffline(); },
                 kRemoteConfigPatience);
  // ParseConfig gives built-in defaults for text it can't read, so the optional is filled either
  // way. A fetch that ends later can still update the cached text, which the next run then starts
  // from.
  FirebaseRemoteConfig = firebase.ParseConfig<FirebaseConfig>();
  Log::Info("FirebaseRemoteConfig: {}", ToJson(*FirebaseRemoteConfig).Dump());
}

Routine GameService::IDownloadTables() {
  WeeklyProgressionService& weekly = WeeklyProgressionService::Instance();
  // Relies on ICheckRemoteConfig having run, as the configuration is used here without a test for
  // its presence.
  co_await weekly.DownloadConfig(weeklyConfigUrl.ReleaseUrl(FirebaseRemoteConfig->weeklyProgressionUrl),
                                 weeklyConfigUrl.debugUrl);
  Guarded([&weekly] { weekly.Init(false); });
  co_await EndOfFrame();
  co_await roomConfigAsset->DownloadConfig(roomConfigUrl.ReleaseUrl(FirebaseRemoteConfig->roomConfigUrl),
                                           roomConfigUrl.debugUrl);
}

void GameService::StartUpdateLevelConfig() {
  GameService* service = GetInstance(false);
  if (service && service->levelConfigAsset) service->StartRoutine(service->IUpdateLevelConfig());
}

Routine GameService::IUpdateLevelConfig() {
  const bool debug = DevTool::UseDebugLevelUrl();
  // This can be called before the configuration is parsed; ReleaseUrl then gets an empty address.
  const std::string remoteUrl = FirebaseRemoteConfig ? FirebaseRemoteConfig->levelConfigUrl : "";
  isLevelConfigDone = false;
  // A routine of its own, so that the flag is set however it ends.
  const RoutineHandle download = StartRoutine(levelConfigAsset->DownloadConfig(
      debug ? levelConfigUrl.debugUrl : levelConfigUrl.ReleaseUrl(remoteUrl), debug));
  // Waits for the download to end or for the downloader's own timeout, whichever comes first.
  co_await Until([&download] { return !download.IsRunning(); }, TinyDownloader::settings->timeoutSeconds);
  // The stages must not change under a game that has begun.
  download.Stop();
  isLevelConfigDone = true;
}

Routine GameService::IWaitUntilOnline() {
  if (!CheckAndShowInternetPopup()) co_return;
  // Unlike the waits for services, this one has no time limit: once the popup blocks, only a
  // connection lets the game go on.
  co_await Until(Application::IsOnline);
  Gui::Hide(GUIName::GUI_NoInternetConnectionPopupHandler);
}

void GameService::OpenFirstScene() {
  // GoToHome clears this flag, so a new player goes straight into play, and after a first visit
  // home the game opens there.
  if (UserDataService::Instance().Profile().isNewUser) {
    MivoAnalyticsHelper::SetCanLogFN_UserDrop(true);
    PlayGame(true);
  } else {
    GoToHome(true);
  }
  MivoAnalyticsHelper::LogOrvane_FNStart();
}

void GameService::OnApplicationQuit() {
  if (!runsStartUp) return;
  try {
    // Whole seconds since Awake, with the fraction dropped: 125.9 is logged as 125.
    MivoAnalyticsHelper::OrvaneSessionLog(static_cast<int>(Time::RealNow() - startTime), "daily_gameplay");
  } catch (const std::exception&) {
    // Nothing may stand in the way of quitting.
  }
}

}  // namespace pinfall
