#pragma once

#include <vector>

#include "screens/skins/shop_item.h"

namespace pinfall {

// A grid of skins, of which one is selected.
class SkinList : public Component {
 public:
  Event<const ShopData&> OnItemSelected;
  // Its root has a `SkinItem`.
  Template cellTemplate;
  Handle<SceneObject> itemContainer;

  const std::vector<ShopData>& Data() const { return data; }
  // Null while nothing is selected.
  SkinItem* SelectedItem() const { return selectedItem.Get(); }

  void Init(std::vector<ShopData> skins);
  // By id. Null means the first skin.
  void Select(const ShopData* skin);
  void Refresh();
  // Null clears the selection.
  void OnItemSelectedHandler(ShopItem* item);

 private:
  std::vector<ShopData> data;
  // Kept for the next list; those beyond this one are hidden.
  std::vector<Handle<SkinItem>> items;
  Handle<SkinItem> selectedItem;
};

}  // namespace pinfall
