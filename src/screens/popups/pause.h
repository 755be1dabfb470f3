#pragma once

#include <optional>

#include "engine/ui/visual_state_switcher.h"
#include "game/screens/level_screen_data.h"
#include "screens/system/switches_view.h"

namespace pinfall {

// Resumes or restarts the level, or gives it up after a warning.
class Pause : public SwitchesView {
 public:
  using Data = PauseData;

  // The looks of `contentVS`. The warning about a streak follows `kConfirmQuit` by the streak's length.
  static constexpr int kMenu = 0;
  static constexpr int kConfirmQuit = 1;

  Handle<VisualStateSwitcher> contentVS;
  Handle<SceneObject> confirmQuitPanel;
  Handle<SceneObject> winningStreakPanel;

  bool Show(const GUIParameters& parameter) override;

  void OnContinueBtnlicked();
  void OnCloseBtnlicked() { OnContinueBtnlicked(); }
  void OnRechallengeBtnlicked();
  // The first tap warns; the second ends the streak and offers another try.
  void OnHomeBtnlicked();

 private:
  void WarnOfQuitting();
  void OfferAnotherTry();
  void Quit();

  std::optional<Data> data;
};

}  // namespace pinfall
