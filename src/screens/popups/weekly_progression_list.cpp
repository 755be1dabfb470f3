/*
 * Fills the rows of the weekly ladder and scrolls to a given level. Init stores the rows and
 * reloads the recycling list, which asks OnGetItemByIndex for a cell per index. Cells are reused,
 * so a row's Init sets each of its views again, whatever the cell showed before. JumpToLevel
 * searches the stored rows and therefore comes after Init.
 */
#include "screens/popups/weekly_progression_list.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"

namespace pinfall {
namespace {

// From the view's start to the row that it jumps to.
constexpr float kJumpOffset = 300;
constexpr float kHoldSeconds = 0.5f;
constexpr float kDecelerationRate = 0.135f;

}  // namespace

void WeeklyProgressionListItem::Init(const Data& row) {
  data = row;
  // A claimed row swaps its reward for the check mark, unless it is also the current one.
  const bool showsReward = data.isCurrent || !data.isClaimed;
  checkIcon->Object().SetActive(data.isClaimed);
  rewardIcon->sprite = data.icon;
  rewardIcon->Object().SetActive(showsReward);
  quantityText->text = showsReward && data.quantity > 0 ? fmt::format("x{}", data.quantity) : "";
  levelText->text = fmt::format("{0}", data.level);
  requireText->text = std::to_string(data.require);
  // Being current wins over being claimed. The names must match the looks that the row's layout
  // adds.
  contentVS->SetState(data.isCurrent ? "Active" : data.isClaimed ? "Pass" : "Lock");
}

void WeeklyProgressionList::Init(std::vector<WeeklyProgressionListItem::Data> rows) {
  itemDatas = std::move(rows);
  // Set once, since the callback reads `itemDatas` when it is called and so finds the rows of
  // later calls too.
  if (!std::exchange(inited, true))
    loopListView->cellForRow = [this](int index) { return OnGetItemByIndex(*loopListView, index); };
  loopListView->Reload(static_cast<int>(itemDatas.size()));

  // So that the jump which follows does not coast.
  loopListView->decelerationRate = 0;
  Tweens::DelayedCall(*this, kHoldSeconds, [this] { loopListView->decelerationRate = kDecelerationRate; });
}

void WeeklyProgressionList::JumpToLevel(int level) {
  const auto row = std::ranges::find(itemDatas, level, &WeeklyProgressionListItem::Data::level);
  // The list wants a row's position, not its level: with rows for levels 1, 2 and 3, level 3 is
  // row 2.
  if (row != itemDatas.end()) loopListView->JumpTo(static_cast<int>(row - itemDatas.begin()), kJumpOffset);
}

SceneObject* WeeklyProgressionList::OnGetItemByIndex(RecyclingList& view, int index) {
  if (index < 0 || index >= std::ssize(itemDatas)) return nullptr;
  SceneObject& cell = view.TakeCell(itemTemplate);
  cell.name = fmt::format("Item_{0}_lv_{1}", index, itemDatas[index].level);
  // Has to run for a reused cell as well, which still holds the row it showed last.
  cell.Require<WeeklyProgressionListItem>().Init(itemDatas[index]);
  return &cell;
}

}  // namespace pinfall
