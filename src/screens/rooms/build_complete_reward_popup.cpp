/*
 * Matches the reward lines it is given to prepared tiles, shows those tiles with their amounts,
 * and runs the caller's action after closing.
 */
#include "screens/rooms/build_complete_reward_popup.h"

#include <fmt/core.h>

#include "game/data/entries.h"

namespace pinfall {

bool BuildCompleteRewardPopup::Show(const GUIParameters& parameter) {
  onClose = ParameterAs<Action>(parameter, 1).value_or(nullptr);
  // Tiles from an earlier showing must not linger beside the new ones.
  for (const RewardView& row : views) row.root->SetActive(false);
  for (const Data& line : ParameterAs<std::vector<Data>>(parameter).value_or(std::vector<Data>())) {
    const RewardView* row = FindEntry(views, &RewardView::type, line.type);
    // A type without a tile is skipped.
    if (!row) continue;
    row->root->SetActive(true);
    row->txtReward->text = fmt::format("x{}", line.amount);
  }
  return GUIBase::Show(parameter);
}

void BuildCompleteRewardPopup::Close() {
  Hide({});
  if (onClose) onClose();
}

}  // namespace pinfall
