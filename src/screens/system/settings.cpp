#include "screens/system/settings.h"

#include "framework/gui/gui_manager_base.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "game/services/audio_controller.h"

namespace pinfall {
namespace {

constexpr int kTapsForDeveloperScreen = 5;

}  // namespace

bool Settings::Show(const GUIParameters& parameter) {
  UserDataService& player = UserDataService::Instance();
  enableSound = player.EnableSound();
  enableMusic = player.EnableMusic();
  enableHaptic = player.EnableHaptic();
  soundToggle->SetIsOnWithoutNotify(enableSound);
  musicToggle->SetIsOnWithoutNotify(enableMusic);
  hapticToggle->SetIsOnWithoutNotify(enableHaptic);
  count = 0;
  return GUIBase::Show(parameter);
}

void Settings::OnMusicClicked(bool isOn) {
  UserDataService& player = UserDataService::Instance();
  player.Profile().EnableMusic = enableMusic = isOn;
  player.Save(true);

  AudioController& audio = AudioController::Instance();
  if (!isOn) return audio.ForceStopBgMusic();
  audio.ForcePlayBgMusic(Gui::IsShowed(GUIName::GUI_MainMenuHandler) ? SoundName::bgm_menu
                                                                     : SoundName::ingame_music);
}

void Settings::OnSFXClicked(bool isOn) {
  UserDataService& player = UserDataService::Instance();
  player.Profile().EnableSound = enableSound = isOn;
  player.Save(true);
  if (isOn) AudioController::TryPlaySFX(SoundName::button);
}

void Settings::OnHapticClicked(bool isOn) {
  UserDataService& player = UserDataService::Instance();
  player.Profile().EnableHaptic = enableHaptic = isOn;
  player.SetDirty();
}

void Settings::OnShowConfigClicked() {
  if (++count < kTapsForDeveloperScreen) return;
  Gui::Show(GUIName::GUI_GameConfigHandler);
  count = 0;
}

}  // namespace pinfall
