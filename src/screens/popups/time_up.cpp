/*
 * Runs the popup of a lost countdown and reports the player's way out through one of the callbacks
 * in its data. Show stores the data and clears `decided`; the buttons and the offer then lead to
 * Decide, which lets one report through per showing. More time and a retry first go through
 * GameService, whose answer arrives later in a lambda.
 */
#include "screens/popups/time_up.h"

#include "engine/core/random.h"
#include "game/analytics/mivo_analytics_helper.h"
#include "game/data/user_data_service.h"
#include "game/services/game_service.h"

namespace pinfall {
namespace {

struct PaymentEvents {
  const char* taken;
  const char* byTickets;
  const char* byAd;
};
constexpr PaymentEvents kAddTimeEvents{MivoEventNames::timeup_bonus60, MivoEventNames::timeup_bonus60_ticked,
                                       MivoEventNames::timeup_bonus60_rv};
constexpr PaymentEvents kRetryEvents{MivoEventNames::timeup_retry, MivoEventNames::timeup_retry_ticked,
                                     MivoEventNames::timeup_retry_rv};

// Logs two events: the general one, then one for the means of payment. More time paid with Ticked
// gives timeup_bonus60 and timeup_bonus60_ticked. A payment that is neither Ticked nor
// HardLevelOffer counts as an ad.
void LogPayment(const PaymentEvents& events, BoostItemType payment) {
  MivoAnalyticsHelper::LogLevelEvent(events.taken);
  if (payment == BoostItemType::HardLevelOffer) {
    // The retry has no such event of its own.
    MivoAnalyticsHelper::LogLevelEvent(MivoEventNames::timeup_bonus60_hardleveloffer);
  } else {
    MivoAnalyticsHelper::LogLevelEvent(payment == BoostItemType::Ticked ? events.byTickets : events.byAd);
  }
}

}  // namespace

bool TimeUp::Show(const GUIParameters& parameter) {
  // Without a parameter the data of the showing before stays in use.
  if (!parameter.empty()) data = ParameterAs<Data>(parameter);
  decided = false;

  const bool isVip = UserDataService::Instance().IsVipSubscription();
  // An earlier showing may have left a pass active, so they are all turned off before one is
  // drawn.
  HidePasses();
  if (!isVip) ShowRandomPass();
  if (hardLevelOffer) hardLevelOffer->Object().SetActive(isVip);
  if (hardLevelOffer && isVip) {
    hardLevelOffer->OnPurchaseSuccess.Add(this, &TimeUp::OnHardLevelOfferPurchaseSuccess);
    hardLevelOffer->Init();
  }
  return GUIBase::Show(parameter);
}

void TimeUp::Hide(const GUIParameters& parameter) {
  if (hardLevelOffer) hardLevelOffer->OnPurchaseSuccess.RemoveAll(this);
  GUIBase::Hide(parameter);
}

// Draws one pass at random and leaves the others hidden. The upper bound of the draw has to be
// exclusive, since size() is one past the last index.
void TimeUp::ShowRandomPass() {
  if (vipPacks.empty()) return;
  const Handle<IAPItem> pass = vipPacks[Random::Game().Range(0, static_cast<int>(vipPacks.size()))];
  pass->Object().SetActive(true);
  BindItems({pass}, *shopTicketConfigAsset, *this);
}

void TimeUp::HidePasses() {
  for (IAPItem& pass : Alive(vipPacks)) pass.Object().SetActive(false);
}

// A bought pass leaves the popup open and undecided, so the player still chooses between time,
// retry and closing.
void TimeUp::OnPurchaseSuccess(IAPItem& item, const Product& /*product*/) {
  HidePasses();
  item.OnPurchaseSuccess.RemoveAll(this);
}

void TimeUp::OnAddTimeButtonClick() {
  if (decided) return;
  // The answer may come after this popup is gone, hence the handle instead of a bare `this`. If
  // nothing was taken, `decided` stays false and the buttons go on working.
  GameService::ShowBonusBooster(
      [self = Handle(*this)](bool taken, const BoosterConfig&, BoostItemType payment) {
        if (!taken || !self) return;
        LogPayment(kAddTimeEvents, payment);
        self->Decide(&Data::OnAddTime);
        self->Hide({});
      });
}

void TimeUp::OnRetryButtonClick() {
  if (decided) return;
  const auto retry = [self = Handle(*this)](bool taken, const BoosterConfig&, BoostItemType payment) {
    if (!taken || !self) return;
    LogPayment(kRetryEvents, payment);
    self->Decide(&Data::OnRetry);
    self->Hide({});
  };
  GameService::ShowRetryBooster(retry, true);
}

// After a bought hard level offer the choice is already made, so closing then hides the popup
// without reporting a skip.
void TimeUp::OnCloseButtonClick() {
  Decide(&Data::OnSkip);
  Hide({});
}

// `wayOut` picks the callback within the data. The flag is set even when there is no data or the
// callback is empty. The callback is copied before it runs, so it may replace the data without
// destroying itself.
void TimeUp::Decide(Action Data::* wayOut) {
  if (std::exchange(decided, true) || !data) return;
  if (const Action report = (*data).*wayOut) report();
}

}  // namespace pinfall
