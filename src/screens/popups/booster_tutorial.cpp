/*
 * Fills the popup from the given booster and plays the clip filed under its id, or shows none.
 * Hiding hands control back through the caller's callback.
 */
#include "screens/popups/booster_tutorial.h"

#include "game/config/booster_config_asset.h"

namespace pinfall {

bool BoosterTutorial::Show(const GUIParameters& parameter) {
  if (!parameter.empty()) data = ParameterAs<Data>(parameter);
  videoImage->Object().SetActive(false);
  videoPlayer->Stop();
  if (data && data->booster) {
    icon->sprite = data->booster->iconInGame;
    title->text = data->booster->id;
    description->text = data->description;
    PlayClipOf(data->booster->id);
  }
  return GUIBase::Show(parameter);
}

void BoosterTutorial::PlayClipOf(const std::string& id) {
  const auto video = std::ranges::find(videoInfos, id, &VideoInfo::id);
  // Show has already hidden the picture, so a booster without a clip keeps its icon and text but
  // no empty frame.
  if (video == videoInfos.end() || !video->clip) return;
  videoPlayer->clip = video->clip;
  videoPlayer->Play();
  videoImage->Object().SetActive(true);
}

void BoosterTutorial::Hide(const GUIParameters& parameter) {
  // Dropped first, so that a callback that closes screens itself does not run twice.
  const std::optional<Data> closing = std::exchange(data, std::nullopt);
  // Works on the local copy, since `data` is already empty here.
  if (closing && closing->OnClose) closing->OnClose();
  GUIBase::Hide(parameter);
}

}  // namespace pinfall
