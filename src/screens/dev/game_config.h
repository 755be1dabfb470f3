#pragma once

#include <string>

#include "engine/core/per_run.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "framework/gui/gui_base.h"

namespace pinfall {

// The developer screen: its code opens switches, cheats and maintenance actions. Each switch takes effect
// where it is read, mostly at the next start or level.
class GameConfig : public GUIBase {
 public:
  // The build's code. While it is empty the screen never opens its content. It is never logged.
  static inline PerRun<std::string> developerCode;

  // Set by the layout.
  Handle<TextInput> codeInput;
  Handle<SceneObject> codeGroup;
  Handle<SceneObject> contentGroup;
  Handle<SceneObject> loading;
  Handle<Toggle> logToggle;
  Handle<Toggle> hideGameplayUIToggle;
  Handle<Toggle> disableAdsToggle;
  Handle<Toggle> gameplayDevToolToggle;
  Handle<Toggle> debugModeToggle;
  Handle<Toggle> debugLevelUrlToggle;
  Handle<TextInput> puzzleToAdd;
  Handle<TextInput> roomNumber;
  Handle<TextInput> screwNumber;

  // Asks for the code again, and shows the switches as they are stored.
  bool Show(const GUIParameters& parameter) override;

  void OnPassConfirmClicked();
  void OnShowContentClicked();
  // These take a whole number, and do nothing for any other text.
  void AddPuzzle();
  void AddScrew();
  void LoadRoom();
  void Add1000TicketsBtn();
  // Fetches the designers' level table, with the loading mark up meanwhile.
  void UpdateLevelClick();
  void ShowMediationDebugger();
  // Deletes every preference, and quits without writing any of them back.
  void ClearCacheClicked();
  void ShowRating() { OnCloseClicked(); }
  void OnCloseClicked();

 private:
  void BindToggles();
  Routine IUpdateLevel();
};

}  // namespace pinfall
