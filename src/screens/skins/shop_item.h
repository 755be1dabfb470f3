#pragma once

#include <memory>
#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/config/item_data_asset.h"

namespace pinfall {

// In tickets, whatever the skin's unlock type.
inline int UnlockPrice(const ShopData& skin) { return std::max(skin.unlockValue, 1); }

// A cell of a shop's grid. It chooses between the looks that a subclass supplies.
class ShopItem : public Component {
 public:
  Event<ShopItem*> OnSelected;
  // Empty until `Init`.
  std::optional<ShopData> data;
  bool IsSelected = false;

  // With `notify`, selecting counts as a click.
  virtual void SetSelect(bool isSelected, bool notify);
  // The cell's click.
  virtual void OnItemSelected() { OnSelected.Raise(this); }
  virtual void Init(const ShopData& item);
  virtual void Refresh();
  virtual bool IsUnlocked(std::string_view /*id*/) { return true; }
  virtual bool IsEquipped(std::string_view /*id*/) { return false; }

 protected:
  virtual void CheckUnlockStatus();
  virtual void SetLock() {}
  virtual void SetCoinLock() { SetLock(); }
  virtual void SetIAPLock() { SetLock(); }
  virtual void SetProgressionLock() { SetLock(); }
  virtual bool IsPassProgression(std::string_view /*id*/) { return false; }
  virtual void SetVideoAdsLock() { SetLock(); }
  virtual void SetSelectable() {}
};

class SkinItem : public ShopItem {
 public:
  std::shared_ptr<ItemDataAsset> itemConfigAsset;
  Handle<Image> iconImage;
  // Shown in place of a missing icon.
  Handle<Text> nameText;
  Handle<Text> priceText;
  Handle<SceneObject> selectedIcon;
  // "Equipped", "Normal" and "Locked".
  Handle<VisualStateSwitcher> looks;

  void OnItemSelected() override;
  void Init(const ShopData& item) override;
  void Refresh() override;
  bool IsUnlocked(std::string_view id) override;
  bool IsEquipped(std::string_view id) override;

 protected:
  void SetLock() override { looks->SetState("Locked"); }
  void SetSelectable() override { looks->SetState(IsEquipped(data->id) ? "Equipped" : "Normal"); }
  // Takes the skin and shows its picture as the layout sized it. Null when it has none.
  const ItemData* ShowSkin(const ShopData& item);
};

// A screw's head is too small for a cell at its own size.
class SkinScrewItem : public SkinItem {
 public:
  void Init(const ShopData& item) override { ShowSkin(item); }
};

}  // namespace pinfall
