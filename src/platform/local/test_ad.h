#pragma once

#include <functional>
#include <string>

#include "engine/core/time.h"
#include "platform/local/local_dialog.h"

namespace pinfall {

struct TestAdContent {
  // What kind of ad this stands for: "Interstitial".
  std::string format;
  // Tells the player that closing early forfeits a reward.
  bool isRewarded = false;
  // The player pressed the ad's "Visit" control. The card stays open.
  Action onClicked;
  // The player pressed "Close"; `watched` when the countdown had ended by then.
  std::function<void(bool watched)> onClosed;
};

// The card marked "Test ad" that stands for every full-screen ad. It hides the game and holds its time for
// as long as it is up, counts down in real time, and waits to be closed.
class TestAd : public Component {
 public:
  static constexpr int kSeconds = 3;

  // The callbacks are dropped once `owner` is gone.
  static TestAd& Show(const Tracked& owner, TestAdContent content);

 private:
  void OnEnable() override { Time::Hold(); }
  void OnDisable() override { Time::Release(); }

  LocalDialog& Dialog() const { return Object().Require<LocalDialog>(); }
  Routine ICountDown(bool isRewarded);

  bool isWatched = false;
};

}  // namespace pinfall
