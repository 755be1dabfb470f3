/*
 * Runs the developer settings screen. Show puts it back to the code prompt with the content
 * hidden, and the right code swaps the two groups. Behind the prompt, toggles write their state to
 * DevTool, number fields add puzzle or screw amounts or open a room, and buttons refresh the
 * levels, start the mediation tests or wipe the preferences. The toggles are filled from DevTool
 * again on each successful Show, so they display its current state.
 */
#include "screens/dev/game_config.h"

#include "engine/core/application.h"
#include "engine/core/culture.h"
#include "engine/core/preferences.h"
#include "engine/core/strings.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/services/ads_service.h"
#include "game/config/level_config_asset.h"
#include "game/data/counting.h"
#include "game/data/user_data_service.h"
#include "game/dev/dev_tool.h"
#include "game/progression/weekly_progression_service.h"
#include "game/screens/gui_name.h"
#include "platform/mediation.h"
#include "platform/platform.h"
#include "screens/home/main_menu.h"

namespace pinfall {
namespace {

constexpr int kCheatTickets = 1000;
constexpr char kMediationTestKey[] = "IronSource_SetTest";

void OnLogChanged(bool isOn) {
  DevTool::SetShowReporterOnStart(isOn);
  DevTool::SetEnableLog(isOn);
  // The setting by itself concerns the next start, so switching it on also opens the reporter now.
  // Switching it off only changes the settings.
  if (isOn) DevTool::ShowReporter();
}

void OnDisableAdsChanged(bool isOn) {
  DevTool::SetDisableAds(isOn);
  // The choice is stored in DevTool either way; a service that already exists is told at once as
  // well.
  if (AdsService::IsInstanceValid()) AdsService::Instance().SetDebugMode(isOn);
}

}  // namespace

bool GameConfig::Show(const GUIParameters& parameter) {
  // When the base class declines to show the screen, nothing on it is touched.
  if (!GUIBase::Show(parameter)) return false;
  codeInput->SetValueWithoutNotify("");
  codeGroup->SetActive(true);
  contentGroup->SetActive(false);
  loading->SetActive(false);
  BindToggles();
  return true;
}

// Old listeners go first, so that a handler is never attached twice.
void GameConfig::BindToggles() {
  const auto bind = [this](const Handle<Toggle>& toggle, bool isOn, void (*onChanged)(bool)) {
    toggle->onValueChanged.RemoveAll(this);
    // Set silently and while this screen's listener is detached, so displaying the stored value
    // does not count as a change by the user.
    toggle->SetIsOnWithoutNotify(isOn);
    toggle->onValueChanged.Add(this, [onChanged](bool on) { onChanged(on); });
  };
  bind(logToggle, DevTool::ShowReporterOnStart(), OnLogChanged);
  bind(hideGameplayUIToggle, DevTool::HideGameplayUI(), DevTool::SetHideGameplayUI);
  bind(disableAdsToggle, DevTool::DisableAds(), OnDisableAdsChanged);
  bind(gameplayDevToolToggle, DevTool::ShowGameplayDevTool(), DevTool::SetShowGameplayDevTool);
  bind(debugModeToggle, DevTool::DebugMode(), DevTool::SetDebugMode);
  bind(debugLevelUrlToggle, DevTool::UseDebugLevelUrl(), DevTool::SetUseDebugLevelUrl);
}

// A build without a code has no way in, not even for an empty answer.
void GameConfig::OnPassConfirmClicked() {
  // Only the typed text is trimmed, so spaces around the right code do no harm, while the rest
  // must match exactly.
  if (developerCode->empty() || Trim(codeInput->Value()) != *developerCode) return;
  OnShowContentClicked();
}

void GameConfig::OnShowContentClicked() {
  // Editing ends before the field disappears with its group.
  codeInput->EndEdit();
  codeGroup->SetActive(false);
  contentGroup->SetActive(true);
}

void GameConfig::AddPuzzle() {
  const std::optional<int> amount = ParseInt(puzzleToAdd->Value());
  // Text that is not a whole number changes nothing and saves nothing.
  if (!amount) return;
  UserDataService& player = UserDataService::Instance();
  // The sum stops at the limit of int instead of wrapping: adding 5 to 2147483647 leaves it there.
  player.SetPuzzle(SaturatingAdd(player.Puzzle(), *amount));
  player.Save(true);
}

void GameConfig::AddScrew() {
  if (const std::optional<int> amount = ParseInt(screwNumber->Value()))
    WeeklyProgressionService::Instance().AddProgress(*amount, false);
}

// The home checks the number against its rooms, and ignores one that it has not.
void GameConfig::LoadRoom() {
  const std::optional<int> room = ParseInt(roomNumber->Value());
  // The home may not exist while this screen is open, and then the request is dropped.
  if (room && MainMenu::instance) MainMenu::instance->CheatLoadRoom(*room);
}

void GameConfig::Add1000TicketsBtn() { UserDataService::Instance().AddTicket(kCheatTickets); }

void GameConfig::UpdateLevelClick() { StartRoutine(IUpdateLevel()); }

// A routine, because the update takes time to finish: the await hands control back, and the
// loading sign stays up until the update is done.
Routine GameConfig::IUpdateLevel() {
  loading->SetActive(true);
  co_await LevelConfigAsset::Load()->UpdateConfig();
  loading->SetActive(false);
}

void GameConfig::ShowMediationDebugger() {
  Preferences::SetInt(kMediationTestKey, 1);
  Preferences::Save();
  MediationNetwork& network = Platform::Get<MediationNetwork>();
  // Adapter debugging is switched on first, so that it is in force during the validation and the
  // test suite.
  network.SetAdaptersDebug(true);
  network.ValidateIntegration();
  network.LaunchTestSuite();
}

void GameConfig::ClearCacheClicked() {
  // Deletes all preferences, not just cached data, and then quits, so the app does not carry on
  // with values it had already read.
  Preferences::DeleteAll();
  Preferences::Seal();
  Application::Quit();
}

void GameConfig::OnCloseClicked() { Gui::Hide(GUIName::GUI_GameConfigHandler); }

}  // namespace pinfall
