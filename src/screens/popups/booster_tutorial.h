/*
 * Declares a popup whose widgets and clips are filled in by its layout, while the booster to
 * present arrives through Show.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/frame_player.h"
#include "engine/ui/text.h"
#include "framework/gui/gui_base.h"
#include "game/screens/level_screen_data.h"

namespace pinfall {

// Introduces a booster with a clip of it at work.
class BoosterTutorial : public GUIBase {
 public:
  using Data = BoosterTutorialData;

  struct VideoInfo {
    // The booster's.
    std::string id;
    // May be empty; PlayClipOf then leaves the picture hidden.
    FrameClip clip;
  };

  Handle<Image> icon;
  Handle<Text> title;
  Handle<Text> description;
  std::vector<VideoInfo> videoInfos;
  Handle<FramePlayer> videoPlayer;
  Handle<Image> videoImage;

  bool Show(const GUIParameters& parameter) override;
  void Hide(const GUIParameters& parameter) override;

  void OnOKBtnClicked() { Hide({}); }

 private:
  void PlayClipOf(const std::string& id);

  // Show keeps the previous value when its parameter is empty; Hide empties it.
  std::optional<Data> data;
};

}  // namespace pinfall
