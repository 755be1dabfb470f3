/*
 * Fills the popup from its data and settles how the booster is paid for. Tickets, a watched ad and
 * the hard level offer all end in `Deliver`, which reports the payment and hides the popup;
 * closing reports a skip instead. `Show` and `Hide` are a pair: the first subscribes to the offer,
 * the second unsubscribes.
 */
#include "screens/popups/booster.h"

#include "engine/core/culture.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/services/ads_service.h"
#include "game/screens/gui_name.h"
#include "game/services/game_service.h"

namespace pinfall {

bool Booster::Show(const GUIParameters& parameter) {
  // An empty parameter keeps the data of the showing before.
  if (!parameter.empty()) data = ParameterAs<Data>(parameter);
  ++showing;
  if (data) {
    icon->sprite = data->icon;
    description->text = data->description;
    title->text = data->title.empty() ? "BOOSTER" : data->title;
    priceText->text =
        "USE (" + Culture::Current().FormatGrouped(GameService::GetBoosterPrice(data->booster)) + ")";
    visualState->SetState(data->showOffer ? "Offer" : "Normal");
    // By index, so it relies on the order in which the layout adds the looks: "Default" is 0,
    // "Yellow" is 1.
    boardVState->SetState(data->boardState == kYellowBoard ? 1 : 0);
  }
  if (hardLevelOffer) {
    hardLevelOffer->OnPurchaseSuccess.Add(this, &Booster::OnPurchaseSuccess);
    hardLevelOffer->Init();
  }
  return GUIBase::Show(parameter);
}

void Booster::Hide(const GUIParameters& parameter) {
  if (hardLevelOffer) hardLevelOffer->OnPurchaseSuccess.RemoveAll(this);
  GUIBase::Hide(parameter);
}

void Booster::OnUseBtnClicked() {
  if (!data) return;
  // When this fails nothing is reported and the popup stays open under the ticket popup, so the
  // player can try again.
  if (GameService::UseBooster(data->booster)) {
    Deliver(BoostItemType::Ticked);
  } else {
    Gui::Show(GUIName::GUI_PopupTicketHandler);
  }
}

void Booster::OnClaimBtnClicked() {
  // The ad may end after the popup is gone or shown anew, hence a handle and a copy of the count.
  // An ad asked for in showing 3 delivers nothing once showing 4 has begun.
  const Action watched = [self = Handle(*this), asked = showing] {
    if (self && self->showing == asked) self->Deliver(BoostItemType::Ads);
  };
  AdsService::Instance().ShowRewardVideo(watched, {}, {}, {}, "booster", "Game_Screen");
}

void Booster::OnCloseBtnClicked() {
  if (data && data->OnSkip) data->OnSkip();
  Hide({});
}

void Booster::Deliver(BoostItemType payment) {
  // Hiding does not change `showing`, so an ad that ends after the popup was closed still matches
  // the count. This check stops it, and any second payment after the first.
  if (!handler->IsOpen()) return;
  if (data && data->OnUse) data->OnUse(payment);
  Hide({});
}

}  // namespace pinfall
