#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/scenes.h"
#include "framework/utils/singleton.h"
#include "game/config/firebase_config.h"
#include "game/screens/level_screen_data.h"

namespace pinfall {

class BarConfigAsset;
class GUIBase;
class LevelConfigAsset;
class LogViewer;
enum class BarLayer;
struct BarDefine;
class RoomConfigAsset;
class ItemDataAsset;
class ItemConfigAsset;
class BoosterConfigAsset;

inline constexpr std::string_view kSplashScene = "Splash Scene";
inline constexpr std::string_view kHomeScene = "MainMenu";
inline constexpr std::string_view kGameScene = "Game Scene";

// The application service: starts the game, changes its scenes, knows where the player stands and offers
// the boosters. Its static functions also work where there is no instance, as in the tool scenes.
class GameService : public SingletonMono<GameService> {
 public:
  using BoosterCallback = std::function<void(bool taken, const BoosterConfig& booster)>;
  using PaidBoosterCallback = std::function<void(bool taken, const BoosterConfig& booster, BoostItemType)>;

  static constexpr char UserPlayingDayKey[] = "UserPlayingDayKey";

  // Null until the splash scene's `DataHolder` wakes.
  std::shared_ptr<BoosterConfigAsset> boosterConfigAsset;
  std::shared_ptr<BarConfigAsset> barConfigAsset;
  std::shared_ptr<ItemDataAsset> itemDataAsset;
  std::shared_ptr<ItemConfigAsset> itemConfigAsset;
  std::shared_ptr<LevelConfigAsset> levelConfigAsset;

  // Set by the first scene. An instance that was made on demand does not run start-up.
  bool runsStartUp = false;
  std::shared_ptr<RoomConfigAsset> roomConfigAsset;
  Handle<GUIBase> loading;
  Handle<LogViewer> reporter;
  ConfigUrl levelConfigUrl;
  ConfigUrl weeklyConfigUrl;
  ConfigUrl roomConfigUrl;

  // Empty until start-up has parsed it, and the same for the rest of the run.
  std::optional<FirebaseConfig> FirebaseRemoteConfig;
  // The same; null also when there is no instance.
  static const FirebaseConfig* RemoteConfig();

  // Once for each run, before the first scene.
  static void OnBeforeSplashScreen();
  // Downloads the level table and applies it. Start-up waits for the end.
  static void StartUpdateLevelConfig();
  void ShowReporter();

  // The stage index. Each level has two stages: an even index is its first, an odd one its second.
  static int CurrentLevelIndex();
  static void SetCurrentLevelIndex(int index);
  // The level number, from 1.
  static int CurrentLevel() { return CurrentLevelIndex() / 2 + 1; }
  static int MaxLevel();
  static int LastLevelShownInter();
  static void SetLastLevelShownInter(int level);
  // Whole UTC days since the first day of play. Once read, it stays the same for the rest of the run.
  static int UserPlayingDay();

  bool EnableDailyRewardFeature() const;
  static bool IsEnableBuildingMode();
  static bool DebugMode();
  static bool EnableHaptic();
  static void DoHaptic();
  // Null for a layer without a colour.
  static const BarDefine* GetBarDefine(BarLayer layer);

  // With `fromStart` the screens stay as they are; otherwise they give way to the loading screen.
  void GoToHome(bool fromStart);
  void PlayGame(bool fromStart);
  // Plays the level from its first stage, unless the no-internet popup blocks.
  void PlayGameFromStart();
  // Lets the player choose boosters first.
  void PlayGameWithBooster();
  void Rechallenge();

  static bool IsOffline();
  // For every frame of play: looks only now and then.
  static void CheckInternet();
  // True when the blocking no-internet popup is on screen.
  static bool CheckAndShowInternetPopup();

  // These open the booster popup. The callback never runs for a booster that is not configured, and may run
  // after the caller's scene is gone.
  static void ShowRetryBooster(PaidBoosterCallback callback, bool timeup);
  static void ShowBonusBooster(PaidBoosterCallback callback);
  static void ShowUndoBooster(BoosterCallback callback);
  static void ShowHammerBooster(BoosterCallback callback);
  static void ShowUnscrewBooster(BoosterCallback callback);
  static void ShowUnlockHoleBooster(BoosterCallback callback);
  static void ShowBoosterTutorial(std::string_view id, std::function<void(const BoosterConfig&)> callback);
  // Whether the booster popup also shows the hard-level offer.
  static bool ShowHardOffer();

  // Null for an unknown id, and while the boosters are not loaded.
  static const BoosterConfig* GetBoosterConfig(std::string_view id);
  // The ticket price of the next use.
  static int GetBoosterPrice(const BoosterConfig* booster);
  // Charges that price and counts the use. False when the player can't pay.
  static bool UseBooster(const BoosterConfig* booster);
  // Whether the booster unlocks exactly at that level; a negative one means the current level.
  static bool IsLevelUnlockBooster(std::string_view boosterId, int level = -1);
  static bool IsBoosterUnlocked(std::string_view boosterId);

  // For developers.
  void AddUserPlayingDay();
  void TestShowWelcomePopup();
  void ClearBoosterData();

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;

  Routine WaitingForInit();
  Routine ICheckInitFirebase();
  Routine IStartSdk();
  Routine ICheckRemoteConfig();
  Routine IDownloadTables();
  Routine IUpdateLevelConfig();
  Routine IWaitUntilOnline();
  void OpenFirstScene();
  static void AskForConsent();
  static void OnSdkInitComplete();
  static void OnSetIronSourceConsent(bool consentValue);
  static void OnInitializeAdmob();
  static void OnShowPopupATT();

  Routine ILoadScene(std::string name, LoadMode mode, float delay);
  static void MoveBackToFirstStage();

  // From 0 to 1.
  float loadProgression = 0;
  // Real times.
  double startTime = 0;
  double lastTime = 0;
  RoutineHandle waitInitCoroutine;
  bool isLevelConfigDone = true;
};

}  // namespace pinfall
