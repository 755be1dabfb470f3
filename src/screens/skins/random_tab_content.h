#pragma once

#include "engine/ui/button.h"
#include "screens/skins/skin_list.h"
#include "screens/skins/ui_skin.h"

namespace pinfall {

// The skins of one kind: bought with tickets, or won at random by an ad. Either way the skin is equipped at
// once.
class RandomTabContent : public TabContent {
 public:
  Event<> OnUnlocked;
  Handle<SkinList> skinList;
  std::shared_ptr<ItemConfigAsset> itemConfigAsset;
  ItemType itemType = ItemType::Hat;
  // Look 0 is for a locked skin, look 1 for an unlocked one.
  Handle<VisualStateSwitcher> controls;
  Handle<Text> priceUnlockText;
  Handle<Button> randomButton;
  Handle<Button> unlockButton;
  Handle<Button> equipButton;

  void Init() override;
  void OnShow() override { Refresh(); }
  void Refresh();
  void RefreshButtons();
  void CheckRandomButton();
  void OnItemSelected(const ShopData& /*data*/) { RefreshButtons(); }

  void OnUnlockButtonClicked();
  void OnEquipButtonClicked();
  void OnRandomUnlockButtonClicked();

 protected:
  virtual std::vector<ShopData> GetItems() { return {}; }
  // The cell for wearing nothing, if the kind has one.
  virtual std::optional<ShopData> CreateEmptyItem();

 private:
  const ShopData* Selected() const;
  bool IsUnlocked(const ShopData& skin) const;
  std::vector<ShopData> LockedSkins() const;
  void Grant(const ShopData& skin);
};

class HatTabContent : public RandomTabContent {
  std::vector<ShopData> GetItems() override { return itemConfigAsset->hats; }
};

class ScrewTabContent : public RandomTabContent {
  std::vector<ShopData> GetItems() override { return itemConfigAsset->screws; }
  std::optional<ShopData> CreateEmptyItem() override { return std::nullopt; }
};

class BGTabContent : public RandomTabContent {
  std::vector<ShopData> GetItems() override { return itemConfigAsset->backgrounds; }
  std::optional<ShopData> CreateEmptyItem() override { return std::nullopt; }
};

}  // namespace pinfall
