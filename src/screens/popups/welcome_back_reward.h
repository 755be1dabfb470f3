#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/template.h"
#include "framework/gui/gui_base.h"
#include "game/config/welcome_back_config_asset.h"
#include "game/screens/home_screen_data.h"

namespace pinfall {

// Flies copies of one booster's picture from its tile. It grants nothing.
class WelcomeBackRewardItem : public Component {
 public:
  Template imagePrefab;
  Handle<SceneObject> target;
  // Played where each picture arrives.
  Template fxReward;

  void AnimateImages(int quantity);
};

// The gift for a player who has been away. The home's queue decides when it is due.
class WelcomeBackReward : public GUIBase {
 public:
  using WelcomeBackData = pinfall::WelcomeBackData;

  static constexpr int WelcomeBackDaysThreshold = 14;
  // Preferences: when the home last checked, and a key that exists while a gift waits.
  static constexpr char LAST_LOGIN_TIME[] = "LAST_LOGIN_TIME";
  static constexpr char WELCOME_BACK_GIFT[] = "WELCOME_BACK_GIFT";

  std::shared_ptr<WelcomeBackConfigAsset> data;
  // Where the tickets start, and where the boosters go.
  Handle<SceneObject> iconTicket;
  Handle<SceneObject> targetPos;
  // By position in the gift; empty at the tickets' place.
  std::vector<Handle<WelcomeBackRewardItem>> listBooster;
  // Seconds between two boosters' flights.
  float interval = 0.25f;
  // Shown until the gift is claimed, and from then on.
  Handle<SceneObject> waiting;
  Handle<SceneObject> claimed;

  bool Show(const GUIParameters& parameter) override;
  void Hide(const GUIParameters& parameter) override;
  void OnClaim();

 private:
  void SetClaimed(bool value);
  void Grant(const WelcomeBackConfigAsset::Reward& reward);
  Routine PlayAnimation();

  std::optional<WelcomeBackData> welcomeBackData;
  bool isClaimed = false;
};

}  // namespace pinfall
