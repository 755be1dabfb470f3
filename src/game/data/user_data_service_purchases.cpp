/*
 * Tracks the VIP subscription, the removal of ads and the number of purchases for a product. A
 * subscription is a purchase time plus a length in days, and its end is worked out when someone
 * asks. That question also records the expiry, so it can write to the profile.
 */
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "game/data/counting.h"
#include "game/data/entries.h"
#include "game/data/file_time.h"
#include "game/data/user_data_service.h"

namespace pinfall {
namespace {

using namespace std::chrono;

// In milliseconds, where no stored length can overflow.
UtcTime EndOf(const VipSubscriptionData& vip) {
  // One day becomes milliseconds before it is multiplied, so 2 days give 172,800,000.
  return FromFileTime(vip.FiletimeUtcTimeBuyVip) + milliseconds(days(1)) * vip.VipDays;
}

}  // namespace

// The first call after the end marks the record as expired and saves it; later calls stop at that
// mark.
bool UserDataService::IsVipSubscription() {
  auto& vip = Profile().vipSubscriptionData;
  if (!WasActiveVip() || vip->wasExpire) return false;
  if (Calendar::UtcNow() < EndOf(*vip)) return true;

  Log::Info("set expried false");
  vip->wasExpire = true;
  vip->wasNotifyExpire = false;
  // Unmarked, the record would not be written: a run that is killed before the next save would lose the end.
  SetDirty();
  Save(false);
  return false;
}

// Stays true after the subscription has expired, since the expiry leaves VipDays alone.
bool UserDataService::WasActiveVip() {
  const auto& vip = Profile().vipSubscriptionData;
  return vip && vip->VipDays != 0;
}

// A running subscription keeps its purchase time and grows: 7 days plus 30 end 37 days after the
// first purchase. Otherwise a new record starts now. Both branches leave a record for the lines
// below.
void UserDataService::AddVipDays(int days, std::string_view bundleId) {
  auto& vip = Profile().vipSubscriptionData;
  if (IsVipSubscription()) {
    Increment(vip->VipDays, days);
  } else {
    vip = {.FiletimeUtcTimeBuyVip = ToFileTime(Calendar::UtcNow()), .VipDays = days};
  }
  vip->lastVipBundleId = bundleId;
  vip->wasNotifyExpire = false;
  Save(true);
  OnRemoveAdsChanged.Raise(true);
}

void UserDataService::ExpireVip() {
  auto& vip = Profile().vipSubscriptionData;
  if (!vip) return;
  // Bought 3 days ago for 1 day means ended 2 days ago. With the expiry mark cleared, the next
  // IsVipSubscription goes through the whole expiry.
  vip->FiletimeUtcTimeBuyVip = ToFileTime(Calendar::UtcNow() - days(3));
  vip->VipDays = 1;
  vip->wasExpire = false;
  vip->wasNotifyExpire = false;
}

void UserDataService::SetRemovedAds(bool removed) {
  if (Store(Profile().IsNoAds, removed)) OnRemoveAdsChanged.Raise(removed);
}

int UserDataService::CountPurchaseTrackingData(std::string_view productId) {
  const int count = Increment(
      FindOrAddEntry(Profile().trackingBuyIAPs, &PurchaseTrackingData::productId, productId).buyTimes);
  Save(true);
  return count;
}

int UserDataService::GetPurchaseCount(std::string_view productId) {
  const PurchaseTrackingData* purchases =
      FindEntry(Profile().trackingBuyIAPs, &PurchaseTrackingData::productId, productId);
  return purchases ? purchases->buyTimes : 0;
}

}  // namespace pinfall
