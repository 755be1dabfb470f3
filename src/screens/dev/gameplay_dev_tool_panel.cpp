/*
 * Connects the level's developer panel to the stored touch sizes, the stage jumps and the AB
 * configuration. Start fills the controls from the present values and then hides the group. After
 * that each size button parses its input, offers the number to a GameplayDevTool setter and
 * colours the range text by the answer. Numbers are written and read in the invariant culture, so
 * a size that is shown can be typed back whatever the device's language.
 */
#include "screens/dev/gameplay_dev_tool_panel.h"

#include "engine/core/culture.h"
#include "engine/core/preferences.h"
#include "engine/core/record_json.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/config/mivo_orvane_config.h"
#include "game/dev/gameplay_dev_tool.h"
#include "game/services/game_service.h"
#include "puzzle/session/game_manager.h"
#include "sdk/config/ov_config_repo.h"

namespace pinfall {
namespace {

using SizeRange = GameplayDevTool::SizeRange;

// Such as "0.001 TO 1000, OR 0".
std::string RangeText(const SizeRange& range) {
  const Culture invariant = Culture::Invariant();
  const std::string text = invariant.Format(range.min) + " TO " + invariant.Format(range.max);
  // A range that starts above 0 leaves 0 out, so the value that removes the override has to be
  // named separately.
  return range.min > 0 ? text + ", OR 0" : text;
}

void ShowRange(const Text& note, bool isRefused) {
  note.Object().Get<VisualStateSwitcher>()->SetState(isRefused ? "Refused" : "Normal");
}

void StoreSize(const TextInput& input, const Text& note, bool (*store)(float)) {
  const std::optional<float> size = Culture::Invariant().ParseFloat(input.Value());
  // An input that is no number is refused before `store` is reached, so an empty optional is never
  // dereferenced. Otherwise the setter's own answer decides, and the typed text stays for
  // correction either way.
  ShowRange(note, !size || !store(*size));
}

// A stored 0, which removes the override, is shown as it is, and so is a size that the board ignores.
void ShowSize(TextInput& input, Text& note, std::string_view key, float fallback, const SizeRange& range) {
  const float stored = Preferences::GetFloat(key, fallback);
  input.SetValueWithoutNotify(Culture::Invariant().Format(stored));
  note.text = RangeText(range);
  ShowRange(note, !range.Holds(stored));
}

std::string AbTestText() {
  // Without configurations there is nothing to dump, so this returns before the instance is
  // dereferenced.
  if (!sdk::OvConfigRepo::HasConfigs()) return "ABTest: default";
  return "ABTest: " + ToJson(*sdk::OrvaneConfig::Instance<MivoOrvaneConfig>()).Dump();
}

}  // namespace

void GameplayDevToolPanel::Start() {
  levelInput->SetValueWithoutNotify(std::to_string(GameService::CurrentLevelIndex()));
  // Set without notifying and before the listener is added, so opening the level does not write
  // the flag back.
  debugTouchToggle->SetIsOnWithoutNotify(GameplayDevTool::DebugTouch());
  debugTouchToggle->onValueChanged.Add(this, &GameplayDevToolPanel::OnDebugTouchToggleChanged);
  ShowSize(*holeSizeInput, *holeSizeRange, GameplayDevTool::kHoleTouchColliderSizeKey,
           GameplayDevTool::kDefaultHoleTouchColliderSize, GameplayDevTool::kTouchColliderSizes);
  ShowSize(*boltSizeInput, *boltSizeRange, GameplayDevTool::kBoltTouchColliderSizeKey,
           GameplayDevTool::kDefaultBoltTouchColliderSize, GameplayDevTool::kTouchColliderSizes);
  ShowSize(*touchSizeInput, *touchSizeRange, GameplayDevTool::kTouchSizeKey,
           GameplayDevTool::kDefaultTouchSize, GameplayDevTool::kTouchSizes);
  abTestText->text = AbTestText();
  panelGroup->SetActive(false);
}

void GameplayDevToolPanel::ToggleShowDevTool() { panelGroup->SetActive(!panelGroup->IsActive()); }

void GameplayDevToolPanel::NextLevelBtnClicked() { GameManager::NextLevel(); }

void GameplayDevToolPanel::PreviousLevelBtnClicked() { GameManager::PreviousLevel(); }

void GameplayDevToolPanel::SetLevelBtnClicked() {
  // Typing 7 calls LoadLevel(6). Text that does not parse changes nothing.
  if (const std::optional<int> level = ParseInt(levelInput->Value())) GameManager::LoadLevel(*level - 1);
}

void GameplayDevToolPanel::OnDebugTouchToggleChanged(bool isOn) { *GameplayDevTool::showDebugTouch = isOn; }

void GameplayDevToolPanel::SetHoleTouchColliderSize() {
  // The qualified name passes GameplayDevTool's setter, not this method of the same name.
  StoreSize(*holeSizeInput, *holeSizeRange, GameplayDevTool::SetHoleTouchColliderSize);
}

void GameplayDevToolPanel::SetBoltTouchColliderSize() {
  StoreSize(*boltSizeInput, *boltSizeRange, GameplayDevTool::SetBoltTouchColliderSize);
}

void GameplayDevToolPanel::SetTouchSize() {
  StoreSize(*touchSizeInput, *touchSizeRange, GameplayDevTool::SetTouchSize);
}

}  // namespace pinfall
