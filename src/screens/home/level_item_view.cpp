/*
 * Draws a road cell by comparing its level with the player's: at level 5, cells 4, 5 and 6 look
 * Passed, Current and Future.
 */
#include "screens/home/level_item_view.h"

#include "game/services/game_service.h"

namespace pinfall {

void LevelItemView::SetData(LevelData data) {
  levelData = data;
  RefreshCellView();
}

void LevelItemView::RefreshCellView() {
  const int level = levelData.level;
  const int current = GameService::CurrentLevel();
  levelText->text = std::to_string(level);
  giftGO->SetActive(level > current && progressionConfigAsset->HasReward(level));
  fillImage->Object().SetActive(level < current);
  visualState->SetState(level < current ? Passed : level == current ? Current : Future);
  // Raised last, so listeners see the finished cell.
  OnCellRefresh.Raise(*this);
}

}  // namespace pinfall
