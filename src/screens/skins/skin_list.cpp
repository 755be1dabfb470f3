/*
 * Shows skins in a grid of reused cells, of which at most one is selected.
 */
#include "screens/skins/skin_list.h"

namespace pinfall {

void SkinList::Init(std::vector<ShopData> skins) {
  data = std::move(skins);
  selectedItem = nullptr;
  // Cells are only ever added: going from five skins to three hides the last two.
  while (items.size() < data.size()) {
    SkinItem& cell = Instantiate(cellTemplate, itemContainer.Get()).Require<SkinItem>();
    cell.OnSelected.Add(this, &SkinList::OnItemSelectedHandler);
    items.emplace_back(cell);
  }
  for (std::size_t index = 0; index < items.size(); ++index) {
    items[index]->Object().SetActive(index < data.size());
    if (index < data.size()) items[index]->Init(data[index]);
  }
}

void SkinList::Select(const ShopData* skin) {
  // Null picks the first skin. An empty list or an unknown id clears the selection.
  const auto found = skin ? std::ranges::find(data, skin->id, &ShopData::id) : data.begin();
  OnItemSelectedHandler(found == data.end() ? nullptr : items[found - data.begin()].Get());
}

void SkinList::Refresh() {
  for (SkinItem& cell : Alive(items)) cell.Refresh();
}

void SkinList::OnItemSelectedHandler(ShopItem* item) {
  selectedItem = nullptr;
  for (SkinItem& cell : Alive(items)) {
    // With `notify` the cell would raise `OnSelected` and come back into this handler.
    cell.SetSelect(&cell == item, /*notify=*/false);
    if (cell.IsSelected) selectedItem = cell;
  }
  Refresh();
  if (selectedItem) OnItemSelected.Raise(*selectedItem->data);
}

}  // namespace pinfall
