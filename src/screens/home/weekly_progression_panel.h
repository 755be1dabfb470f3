#pragma once

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/progression/progression_data.h"

namespace pinfall {

// The weekly event's bar: the points of the current step, and its reward. It keeps no progress of its own.
class WeeklyProgressionPanel : public Component {
 public:
  Handle<Slider> progressionSlider;
  Handle<Text> progressionText;
  Handle<Image> rewardIcon;
  // "Normal" and "Lock". Used only with `checkLock`.
  Handle<VisualStateSwitcher> contentVS;
  bool checkLock = false;

  // The screws that fly to the bar before it fills, and their number. Either may be empty.
  Handle<SceneObject> collectedFX;
  Handle<Text> collectedText;
  // They fly from `fxStart` past `fxBend` to `targetFX`.
  Vec2 fxStart;
  Vec2 fxBend;
  Handle<SceneObject> targetFX;

  // Shows the start of the current segment.
  void Init();
  // The same, after choosing the lock look.
  void Refresh();
  // The stretch that the bar has yet to play; it starts where it ends when there is none.
  ProgressSegment GetProgressSegment() const;

  // False, and `callback` never runs, when there is nothing to play. It plays on while the panel is hidden.
  bool DoAnimation(int from, int to, int total, int totalScews, float duration, int level, Action callback);
  // The same for the points that have not been shown yet. It saves that they have.
  bool PlayGainedPoints(Action callback);
  void CheckChangeAnimation();

  void OnProgressionChanged();
  void OnEventStart() { Init(); }
  void OnShowPopup();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ShowCount(int count, int total);
  void ShowRewardOf(int level);
  void FlyScrews(int count, Action onArrived);
  void FillBar(int from, int to, int total, float duration, Action callback);
};

// The time left in the week, such as "2D5H12M".
class WeeklyProgressionTimePanel : public Component {
 public:
  Handle<Text> timeText;

  void UpdateTime();

 private:
  void OnEnable() override;
  void Update() override;

  static constexpr float kRefreshInterval = 1;
  float updateInterval = kRefreshInterval;
};

// The home's bar, a button named "Weekly": 820 x 140 around `at`, with the countdown hanging 40 below it.
// Its screws fly up over the room, so add it after what they pass.
WeeklyProgressionPanel& AddWeeklyProgressionPanel(SceneObject& parent, Vec2 at);
// The same bar without the press, the lock and the screws.
WeeklyProgressionPanel& AddWeeklyProgressionBar(SceneObject& parent, Vec2 at, float width);

}  // namespace pinfall
