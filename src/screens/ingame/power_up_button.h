#pragma once

#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/ui/text.h"
#include "engine/ui/visual_state_switcher.h"
#include "puzzle/session/level_views.h"

namespace pinfall {

// A booster's button under the board. It shows the lock or the stock, and introduces the booster once; how a
// use is paid is up to `GameManager`.
class PowerUpButton : public IBoosterButton {
 public:
  std::string id;
  // "FirstTime", "Normal", "Lock" and "Free".
  Handle<VisualStateSwitcher> visualState;
  // Its parent is the count badge.
  Handle<Text> amountTxt;
  Handle<Text> unlockLevelTxt;

  void Refresh() override;
  virtual void OnButtonClick();
  // Explains the booster, and then gives the player one.
  void ShowTutorial();
  int GetBoosterAmount() const;

 protected:
  void Start() override;
  // For a first tap: it explains the booster and gives none.
  void ExplainOnTap();
  void Click(bool use) const;

  bool firstTime = false;
  bool isFree = false;
  bool isLock = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  std::string IntroductionKey() const { return "first_time_" + id; }
  void MarkIntroduced();
  void EndIntroduction();

  // There is one tutorial popup, so boosters that are new on the same stage take turns.
  static inline PerRun<std::vector<Handle<PowerUpButton>>> introductions;
};

// Also has the look "Disable", for when there is no move to take back.
class UndoButton : public PowerUpButton {
 public:
  Handle<SceneObject> freeBadge;
  Handle<SceneObject> addBadge;

  void Refresh() override;
  void OnButtonClick() override;

 private:
  bool canUndo = false;
};

// Each is named after its booster: "Undo", "Retry", "Unscrew" and "Hammer".
struct BoosterButtons {
  PowerUpButton& undo;
  PowerUpButton& retry;
  PowerUpButton& unscrew;
  PowerUpButton& hammer;
};
BoosterButtons AddBoosterButtons(SceneObject& parent, Vec2 at);

}  // namespace pinfall
