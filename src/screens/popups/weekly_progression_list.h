#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "engine/ui/visual_state_switcher.h"

namespace pinfall {

// One step of the weekly ladder.
class WeeklyProgressionListItem : public Component {
 public:
  struct Data {
    int level = 0;
    bool isClaimed = false;
    // Of the step's first reward; empty and 0 when it has none.
    Sprite icon;
    int quantity = 0;
    bool isCurrent = false;
    int require = 0;
  };

  Handle<Image> checkIcon;
  Handle<Image> rewardIcon;
  Handle<Text> levelText;
  Handle<Text> requireText;
  Handle<Text> quantityText;
  // "Active", "Pass" and "Lock".
  Handle<VisualStateSwitcher> contentVS;

  void Init(const Data& row);
  const Data& ItemData() const { return data; }

 private:
  Data data;
};

class WeeklyProgressionList : public Component {
 public:
  Handle<RecyclingList> loopListView;
  // Its root has a `WeeklyProgressionListItem`.
  Template itemTemplate;

  void Init(std::vector<WeeklyProgressionListItem::Data> rows);
  // A level without a row leaves the list where it is.
  void JumpToLevel(int level);
  // Null for an index outside the rows.
  SceneObject* OnGetItemByIndex(RecyclingList& view, int index);

 private:
  std::vector<WeeklyProgressionListItem::Data> itemDatas;
  bool inited = false;
};

// The ladder, which climbs from the bottom. Its rows are 780 wide.
WeeklyProgressionList& AddWeeklyProgressionList(SceneObject& parent, const Place& place);

}  // namespace pinfall
