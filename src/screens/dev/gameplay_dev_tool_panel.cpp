#include "screens/dev/gameplay_dev_tool_panel.h"

#include "engine/core/culture.h"
#include "engine/core/preferences.h"
#include "engine/core/record_json.h"
#include "game/config/mivo_orvane_config.h"
#include "game/dev/gameplay_dev_tool.h"
#include "game/services/game_service.h"
#include "puzzle/session/game_manager.h"
#include "sdk/config/ov_config_repo.h"

namespace pinfall {
namespace {

void StoreSize(const TextInput& input, void (*store)(float)) {
  if (const std::optional<float> size = Culture::Invariant().ParseFloat(input.Value())) store(*size);
}

// A stored 0, which removes the override, is shown as it is.
std::string ShownSize(std::string_view key, float fallback) {
  return Culture::Invariant().Format(Preferences::GetFloat(key, fallback));
}

std::string AbTestText() {
  if (!sdk::OvConfigRepo::HasConfigs()) return "ABTest: default";
  return "ABTest: " + ToJson(*sdk::OrvaneConfig::Instance<MivoOrvaneConfig>()).Dump();
}

}  // namespace

void GameplayDevToolPanel::Start() {
  levelInput->SetValueWithoutNotify(std::to_string(GameService::CurrentLevelIndex()));
  debugTouchToggle->SetIsOnWithoutNotify(GameplayDevTool::DebugTouch());
  debugTouchToggle->onValueChanged.Add(this, &GameplayDevToolPanel::OnDebugTouchToggleChanged);
  holeSizeInput->SetValueWithoutNotify(
      ShownSize(GameplayDevTool::kHoleTouchColliderSizeKey, GameplayDevTool::kDefaultHoleTouchColliderSize));
  boltSizeInput->SetValueWithoutNotify(
      ShownSize(GameplayDevTool::kBoltTouchColliderSizeKey, GameplayDevTool::kDefaultBoltTouchColliderSize));
  touchSizeInput->SetValueWithoutNotify(
      ShownSize(GameplayDevTool::kTouchSizeKey, GameplayDevTool::kDefaultTouchSize));
  abTestText->text = AbTestText();
  panelGroup->SetActive(false);
}

void GameplayDevToolPanel::ToggleShowDevTool() { panelGroup->SetActive(!panelGroup->IsActive()); }

void GameplayDevToolPanel::NextLevelBtnClicked() { GameManager::NextLevel(); }

void GameplayDevToolPanel::PreviousLevelBtnClicked() { GameManager::PreviousLevel(); }

void GameplayDevToolPanel::SetLevelBtnClicked() {
  if (const std::optional<int> level = ParseInt(levelInput->Value())) GameManager::LoadLevel(*level - 1);
}

void GameplayDevToolPanel::OnDebugTouchToggleChanged(bool isOn) { *GameplayDevTool::showDebugTouch = isOn; }

void GameplayDevToolPanel::SetHoleTouchColliderSize() {
  StoreSize(*holeSizeInput, GameplayDevTool::SetHoleTouchColliderSize);
}

void GameplayDevToolPanel::SetBoltTouchColliderSize() {
  StoreSize(*boltSizeInput, GameplayDevTool::SetBoltTouchColliderSize);
}

void GameplayDevToolPanel::SetTouchSize() { StoreSize(*touchSizeInput, GameplayDevTool::SetTouchSize); }

}  // namespace pinfall
