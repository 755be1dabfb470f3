#pragma once

#include <memory>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/session/level_views.h"
#include "screens/shop/iap_item.h"

namespace pinfall {

class GameManager;

// The level-complete panel. After a level's first stage it is only a check mark; after the second it
// congratulates, and then shows how far the milestone has come.
class WinPanel : public IWinPanel {
 public:
  Handle<GameManager> gameManager;
  Handle<SceneObject> checkGO;
  Handle<SceneObject> congratsGO;
  Handle<Text> timeText;
  // Its parent is the puzzle group.
  Handle<Text> txtPuzzle;
  Handle<SceneObject> shopBtn;
  // At most one of these is on offer.
  Handle<IAPItem> starterPack;
  Handle<IAPItem> removeAd;
  Handle<IAPItem> removeAdPack;
  std::shared_ptr<ShopTicketConfigAsset> shopTicketConfigAsset;

  // The milestone screen, with the level's place in the milestone and the tickets at its end.
  Handle<CanvasGroup> LevelCompleteScreen;
  Handle<Image> progress;
  Handle<Text> txtTicked;
  Handle<Text> txtTickedAmount;
  Handle<SceneObject> tickedBox;
  Handle<SceneObject> rewardPopup;
  Handle<Text> txtRewardAmount;

  static std::string TimeTaken(float seconds);

  void Show(int level, bool isHard, float time, const ProgressionDisplayData& progressionDisplayData,
            int puzzleReward) override;
  void ContinueResult();
  // Goes home, to the shop.
  void FocusShop();
  void ClaimedReward() override { rewardPopup->SetActive(false); }

  // Offers one of the packs that the player lacks, when the remote configuration allows it.
  void CheckAndShowPromoteIap();
  void OnPurchaseSuccess(IAPItem& /*item*/, const Product& /*product*/) { CheckAndShowPromoteIap(); }
  // Asks once for each install, on the level that the remote configuration names.
  static void CheckAndShowRating(int level);

 private:
  Routine IShowCongrats(int level, float time, int puzzleReward);
  Routine IShowMilestone();

  ProgressionDisplayData data;
};

// Makes a canvas's child the panel.
WinPanel& AddWinPanel(SceneObject& root, GameManager& manager);

}  // namespace pinfall
