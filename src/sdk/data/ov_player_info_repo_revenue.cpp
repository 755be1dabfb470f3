/*
 * Keeps the ad revenue, the ad counts and the purchases per currency. The revenue and the purchase
 * count sit in cached values, the ad counts in a dictionary by type, and the purchase totals only
 * in the data pool, where they are changed under their key's lock. Reading a value for the first
 * time also stores its default.
 */
#include <fmt/core.h>

#include "sdk/data/cached_value.h"
#include "sdk/data/ov_data_pool.h"
#include "sdk/data/ov_player_info_repo.h"

namespace pinfall::sdk {
namespace {

using Ad = OvPlayerInfoRepo::Ad;
using InApp = OvPlayerInfoRepo::InApp;
using Purchases = OrderedMap<InAppData>;

// Stores price in millionths. Sums are rounded to those, so that 1.99 and 2.99 make 4.98.
constexpr double kMicros = 1e6;

OvDataPool& Pool() { return OvDataPool::Instance(); }

std::optional<double> ReadAdLtv() { return Pool().GetOrSet(Ad::AdLtvKey, std::optional<double>()); }
int ReadInAppCount() { return Pool().GetOrSet(InApp::InAppCountKey, 0); }

PerRun<CachedValue<std::optional<double>>> adLtv;
PerRun<CachedValue<int>> inAppCount;

}  // namespace

void InAppData::Update(double amount) {
  total = std::round((total + amount) * kMicros) / kMicros;
  max = std::max(max, amount);
  ++count;
}

std::optional<double> Ad::AdLtv() { return adLtv->Get(ReadAdLtv); }
void Ad::SetAdLtv(std::optional<double> value) { adLtv->Set(AdLtvKey, value); }

int Ad::AdCountOf(AdType type) {
  // The store is asked only when the type is not cached yet. Its lock is taken inside the cache's;
  // code that took them the other way round could deadlock with this.
  return Cache->Compute(
      type, [type](std::optional<int> cached) { return cached ? *cached : Pool().GetOrSet(KeyOf(type), 0); });
}

void Ad::SetAdCountOf(AdType type, int value) {
  Cache->Compute(type, [type, value](std::optional<int>) {
    Pool().Save(KeyOf(type), value);
    return value;
  });
}

// The stored count is the one that rises, whatever the cache held.
int Ad::IncrementAdCount(AdType type) {
  return Cache->Compute(type, [type](std::optional<int>) { return Pool().Increase(KeyOf(type), 1); });
}

std::string Ad::KeyOf(AdType type) {
  // Banner gives Analytic_SDK_Data_Banner_Ad_Count.
  return fmt::format("{}{}_Ad_Count", AnalyticDataPrefix, EnumName(type));
}

int InApp::InAppCount() { return inAppCount->Get(ReadInAppCount); }
void InApp::SetInAppCount(int count) { inAppCount->Set(InAppCountKey, count); }
int InApp::IncrementInAppCount() {
  return inAppCount->Change(ReadInAppCount, InAppCountKey, [](int& count) {
    ++count;
    return true;
  });
}

InAppData InApp::InAppLtv() {
  InAppData commonest{.isoCurrencyCode = "unknown"};
  for (const auto& [code, purchases] : Pool().GetOrSet(InAppLtvKey, Purchases())) {
    // The count starts at 0, so one purchase is enough to replace "unknown". With USD 2, EUR 3 and
    // GBP 3 in that order, EUR wins, as GBP is not greater.
    if (purchases.count > commonest.count) commonest = purchases;
  }
  return commonest;
}

void InApp::Update(double amount, const std::string& isoCountryCode) {
  // The change runs within Compute, so that purchases reported at the same moment both count.
  Pool().Compute<Purchases>(InAppLtvKey, [&](const std::optional<Purchases>& stored) {
    Purchases purchases = stored.value_or(Purchases());
    InAppData& inCurrency = purchases[isoCountryCode];
    // A currency seen for the first time gets a fresh entry without a code, so the code is set
    // here.
    inCurrency.isoCurrencyCode = isoCountryCode;
    inCurrency.Update(amount);
    return purchases;
  });
}

}  // namespace pinfall::sdk
