#pragma once

#include <functional>
#include <string>

#include "platform/mediation.h"

namespace pinfall {

// What the ads need of the game. A hook that is not set is skipped, and so is an empty event name.
struct AdsHooks {
  // The names under which one step of an ad goes to each analytics backend.
  struct StepNames {
    std::string appsFlyer;
    std::string adjust;
    std::string firebase;
  };

  Action stopMusic;
  Action resumeMusic;
  std::function<std::string()> deviceId;
  // Given the placement of the last full-screen ad, for banner impressions too.
  std::function<void(const MediationImpression&, const std::string& placement)> logImpression;

  StepNames rewardedShow;
  StepNames rewardedDisplayed;
  StepNames interstitialShow;
  StepNames interstitialDisplayed;
  // "{0}" stands for the placement.
  std::string interstitialAtPlacement;
};

}  // namespace pinfall
