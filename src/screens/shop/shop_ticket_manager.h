#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "screens/shop/iap_item.h"

namespace pinfall {

// The list of packs in the home's shop tab and in the ticket popup.
class ShopTicketManager : public Component {
 public:
  // The catalogue begins with this many ticket packs.
  static constexpr int kTicketPacks = 6;

  std::shared_ptr<ShopTicketConfigAsset> shopTicketConfigAsset = ShopTicketConfigAsset::Load();
  // Those that the layout has placed.
  std::vector<Handle<IAPItem>> items;
  // Without any, the ticket packs are made from this `ShopTicketItem` template, under `contentRoot`.
  Template itemTemplate;
  Handle<SceneObject> contentRoot;
  // These two may be empty.
  Handle<ScrollView> scroll;
  Handle<SceneObject> freeTicket;
  // For developers.
  float testScroll = 0;

  // Sets the list up, the first time.
  void Init();
  void FindAndBuyItem(std::string_view bundleId);
  // The shop stays as it is: only the balance changes.
  void OnPurchaseSuccess(IAPItem& /*item*/, const Product& /*product*/) {}

  // To the pass of that many days.
  void ScrollToVipPass(int pack);
  // From 0 at the bottom to 1 at the top. The list must be active.
  void ScrollTo(float normalizePosY) { StartRoutine(IScrollTo(normalizePosY)); }
  void TestScroll() { ScrollTo(testScroll); }

  // Brings the free tickets back on a new day.
  void CheckFreeTicket();

 private:
  void OnEnable() override { CheckFreeTicket(); }
  void Start() override { Init(); }

  void CreateTicketPacks();
  Routine IScrollTo(float normalizePosY);

  bool inited = false;
};

}  // namespace pinfall
