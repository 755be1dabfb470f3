#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "framework/gui/gui_base.h"
#include "game/screens/home_screen_data.h"

namespace pinfall {

// Shows the boosters that a finished room has already paid. It takes a `std::vector<Data>`, and then an
// `Action` that runs only when the player closes it.
class BuildCompleteRewardPopup : public GUIBase {
 public:
  using Data = BuildCompleteRewardPopupData;

  struct RewardView {
    BoostType type = BoostType::Undo;
    Handle<Text> txtReward;
    Handle<SceneObject> root;
  };
  std::vector<RewardView> views;

  bool Show(const GUIParameters& parameter) override;
  void Close();

 private:
  Action onClose;
};

}  // namespace pinfall
