/*
 * Keeps three toggles in step with the player's settings. Connect must come before Show, which
 * copies the settings into the toggles; after that, each change goes through its handler into the
 * profile.
 */
#include "screens/system/switches_view.h"

#include "framework/gui/gui_manager_base.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "game/services/audio_controller.h"

namespace pinfall {

void SwitchesView::Connect(const SoundSwitches& switches) {
  soundToggle = switches.sound;
  musicToggle = switches.music;
  hapticToggle = switches.haptic;
  soundToggle->onValueChanged.Add(this, &SwitchesView::OnSFXClicked);
  musicToggle->onValueChanged.Add(this, &SwitchesView::OnMusicClicked);
  hapticToggle->onValueChanged.Add(this, &SwitchesView::OnHapticClicked);
}

bool SwitchesView::Show(const GUIParameters& parameter) {
  UserDataService& player = UserDataService::Instance();
  enableSound = player.EnableSound();
  enableMusic = player.EnableMusic();
  enableHaptic = player.EnableHaptic();
  // Set without notifying, or opening the screen could run the handlers, which save the profile
  // and start or stop the music.
  soundToggle->SetIsOnWithoutNotify(enableSound);
  musicToggle->SetIsOnWithoutNotify(enableMusic);
  hapticToggle->SetIsOnWithoutNotify(enableHaptic);
  return GUIBase::Show(parameter);
}

void SwitchesView::OnMusicClicked(bool isOn) {
  UserDataService& player = UserDataService::Instance();
  player.Profile().EnableMusic = enableMusic = isOn;
  player.Save(true);

  AudioController& audio = AudioController::Instance();
  if (!isOn) return audio.ForceStopBgMusic();
  // The screen can be open over the menu or during play, so the track is chosen by whether the
  // main menu is showing.
  audio.ForcePlayBgMusic(Gui::IsShowed(GUIName::GUI_MainMenuHandler) ? SoundName::bgm_menu
                                                                     : SoundName::ingame_music);
}

void SwitchesView::OnSFXClicked(bool isOn) {
  UserDataService& player = UserDataService::Instance();
  player.Profile().EnableSound = enableSound = isOn;
  player.Save(true);
  // Comes after the setting is stored, so that the new value already holds when the sound is asked
  // for.
  if (isOn) AudioController::TryPlaySFX(SoundName::button);
}

void SwitchesView::OnHapticClicked(bool isOn) {
  UserDataService& player = UserDataService::Instance();
  player.Profile().EnableHaptic = enableHaptic = isOn;
  // Marks the data as changed, where the other two handlers call Save.
  player.SetDirty();
}

}  // namespace pinfall
