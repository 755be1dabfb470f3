#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/gui/gui_base.h"
#include "game/screens/home_screen_data.h"

namespace pinfall {

class WeeklyProgressionList;
class WeeklyProgressionPanel;

// The week's bar, and every step of its ladder.
class WeeklyEventProgressionPopup : public GUIBase {
 public:
  Handle<WeeklyProgressionList> weeklyProgressionList;
  Handle<WeeklyProgressionPanel> weeklyProgressionPanel;

  bool Show(const GUIParameters& parameter) override;
  void Hide(const GUIParameters& parameter) override;
  void OnCloseButtonClicked() { Hide({}); }
  void OnInfoButtonClicked();
  void OnEventStart() { UpdateList(); }
  void UpdateList();
};

// Explains the event, and offers to play.
class WeeklyEventInfoPopup : public GUIBase {
 public:
  using Data = WeeklyEventInfoPopupData;

  bool Show(const GUIParameters& parameter) override;
  void OnPlayButtonClicked();
  void OnCloseButtonClicked() { Hide({}); }

 private:
  Data data;
};

// Hands out the reward of one step.
class CollectRewardPopup : public GUIBase {
 public:
  using Data = CollectRewardPopupData;

  Handle<Image> rewardIcon;
  Handle<Text> rewardAmountText;
  // Stands in for a reward that has no picture.
  Sprite fallbackIcon;

  // Closes itself when the week ends, since the week's rewards go with it.
  bool Show(const GUIParameters& parameter) override;
  void Hide(const GUIParameters& parameter) override;
  void OnClaimButtonClicked();

 private:
  void OnEventEnd();

  std::optional<Data> data;
};

}  // namespace pinfall
