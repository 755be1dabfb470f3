/*
 * Fills the shop's list, either by binding items already placed in it or by creating ticket cards
 * from a template, and does so once. Afterwards it can press an item's button for a given product,
 * scroll to a VIP pass and bring back the free ticket.
 */
#include "screens/shop/shop_ticket_manager.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "screens/shop/free_ticket_controller.h"
#include "screens/shop/shop_items.h"

namespace pinfall {
namespace {

constexpr float kScrollSeconds = 0.5f;
// The passes end the list, the shortest last.
constexpr float kVip3Position = 0;
constexpr float kVip7Position = 0.1f;
constexpr float kVip30Position = 0.15f;

}  // namespace

void ShopTicketManager::Init() {
  if (inited) return;
  if (items.empty()) {
    CreateTicketPacks();
  } else {
    BindItems(items, *shopTicketConfigAsset, *this);
  }
  inited = true;
}

void ShopTicketManager::CreateTicketPacks() {
  for (int index = 0; index < kTicketPacks; ++index) {
    const ShopTicketItemData* entry = shopTicketConfigAsset->GetShopTicketItemData(index);
    // The first gap in the catalogue ends the list, so two entries give two cards.
    if (!entry) return;
    SceneObject& card = Instantiate(itemTemplate, contentRoot.Get());
    // Bound before it is activated, so the card doesn't appear unfilled.
    card.Require<ShopTicketItem>().Init(*entry, index);
    card.SetActive(true);
  }
}

void ShopTicketManager::FindAndBuyItem(std::string_view bundleId) {
  for (IAPItem& item : Alive(items)) {
    if (item.ProductId() == bundleId) return item.CodelessBuy();
  }
  Log::Info("Not found: {}", bundleId);
}

void ShopTicketManager::ScrollToVipPass(int pack) {
  // Any number other than 3 or 7 leads to the pass of 30 days.
  ScrollTo(pack == 3 ? kVip3Position : pack == 7 ? kVip7Position : kVip30Position);
}

Routine ShopTicketManager::IScrollTo(float normalizePosY) {
  // A list that has just been shown needs these to find its length.
  co_await NextFrame();
  co_await NextFrame();
  // The list may have gone during the two frames.
  if (!scroll) co_return;
  ScrollView& view = *scroll;
  Tweens::Value(view, view.NormalizedPosition(), normalizePosY, kScrollSeconds,
                [&view](float position) { view.SetNormalizedPosition(position); });
}

void ShopTicketManager::CheckFreeTicket() {
  // The widget hides itself after the day's last claim, so only a new day brings it back.
  if (freeTicket && !freeTicket->IsActive() && FreeTicketController::IsNewDay()) freeTicket->SetActive(true);
}

}  // namespace pinfall
