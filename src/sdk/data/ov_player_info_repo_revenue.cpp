#include <fmt/core.h>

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

}  // namespace

void InAppData::Update(double amount) {
  total = std::round((total + amount) * kMicros) / kMicros;
  max = std::max(max, amount);
  ++count;
}

std::optional<double> Ad::AdLtv() { return Pool().GetOrSet(AdLtvKey, std::optional<double>()); }
void Ad::SetAdLtv(std::optional<double> value) { Pool().Save(AdLtvKey, value); }
int Ad::AdCountOf(AdType type) { return Pool().GetOrSet(KeyOf(type), 0); }
void Ad::SetAdCountOf(AdType type, int value) { Pool().Save(KeyOf(type), value); }
int Ad::IncrementAdCount(AdType type) { return Pool().Increase(KeyOf(type), 1); }
std::string Ad::KeyOf(AdType type) {
  return fmt::format("{}{}_Ad_Count", AnalyticDataPrefix, EnumName(type));
}

int InApp::InAppCount() { return Pool().GetOrSet(InAppCountKey, 0); }
void InApp::SetInAppCount(int count) { Pool().Save(InAppCountKey, count); }
int InApp::IncrementInAppCount() { return Pool().Increase(InAppCountKey, 1); }

InAppData InApp::InAppLtv() {
  InAppData commonest{.isoCurrencyCode = "unknown"};
  for (const auto& [code, purchases] : Pool().GetOrSet(InAppLtvKey, Purchases())) {
    if (purchases.count > commonest.count) commonest = purchases;
  }
  return commonest;
}

void InApp::Update(double amount, const std::string& isoCountryCode) {
  Pool().Compute<Purchases>(InAppLtvKey, [&](const std::optional<Purchases>& stored) {
    Purchases purchases = stored.value_or(Purchases());
    InAppData& inCurrency = purchases[isoCountryCode];
    inCurrency.isoCurrencyCode = isoCountryCode;
    inCurrency.Update(amount);
    return purchases;
  });
}

}  // namespace pinfall::sdk
