/*
 * Builds the ad, purchase and resource records. An ad or purchase record first gets its header,
 * then updates the player's stored data, then corrects the count in that header so that the event
 * itself is included. This happens in the constructors, so it takes place whether or not the
 * record is sent. The resource constructor only keeps its arguments, with a negative amount raised
 * to 0.
 */
#include "engine/core/log.h"
#include "sdk/analytics/logs.h"
#include "sdk/data/ov_player_info_repo.h"

namespace pinfall::sdk {
namespace {

using Player = OvPlayerInfoRepo;

std::string CurrencyOrDollars(const std::string& isoCurrencyCode) {
  if (!isoCurrencyCode.empty()) return isoCurrencyCode;
  Log::Error("Dwh Log invalid field: Null or empty currency code of InAppLog, considering it as USD");
  return "USD";
}

// Half a cent rounds up, also where the nearest double lies just below it, as for 1.005.
std::string PriceText(double price) {
  // Rounding to millionths first removes the binary error: 1.005 gives 1005000, then 100.5, then
  // 101, hence 1.01. Multiplying by 100 directly would give just under 100.5 and end as 1.00.
  const double micros = std::round(price * 1e6);
  return fmt::format("{:.2f}", std::round(micros / 1e4) / 100);
}

}  // namespace

OvAdLog::OvAdLog(AdType type, NullableText adWhere, int currentLevel, std::optional<double> adLtv)
    : OvAdLog(type, std::move(adWhere), {}, {}, 0, {}, {}, currentLevel, adLtv) {}

OvAdLog::OvAdLog(AdType type, NullableText adWhere, NullableText adPrecision, NullableText adCountry,
                 double adRev, NullableText adNetwork, NullableText adMediation, int currentLevel,
                 std::optional<double> adLtv)
    : BaseOrvaneLog("OvAdLog"),
      type(type),
      adWhere(std::move(adWhere)),
      currentLevel(currentLevel),
      adPrecision(std::move(adPrecision)),
      adCountry(std::move(adCountry)),
      adNetwork(std::move(adNetwork)),
      adMediation(std::move(adMediation)),
      adRev(std::max(0.0, adRev)),
      typeCount(Player::Ad::IncrementAdCount(type)),
      adLtv(adLtv) {
  // An absent value must not overwrite the one stored.
  if (adLtv) Player::Ad::SetAdLtv(adLtv);
  // The header was filled before this impression was counted.
  if (type == AdType::Interstitial || type == AdType::Reward) ++adCount;
}

std::string OvAdLog::ToJson() const { return Write(*this); }

OvInAppLog::OvInAppLog(std::string productId, double localizedPrice, const std::string& isoCurrencyCode,
                       NullableText where, NullableText transactionId, NullableText purchaseToken,
                       int currentLevel)
    : BaseOrvaneLog("OvInAppLog"),
      productId(std::move(productId)),
      where(std::move(where)),
      price(PriceText(std::max(0.0, localizedPrice))),
      currencyCode(CurrencyOrDollars(isoCurrencyCode)),
      localizedPrice(std::max(0.0, localizedPrice)),
      isoCurrencyCode(currencyCode),
      transactionId(std::move(transactionId)),
      purchaseToken(std::move(purchaseToken)),
      currentLevel(currentLevel) {
  // Has to precede the reads below, so that the totals include this purchase. currencyCode is the
  // member here, in which USD has replaced an empty code.
  Player::InApp::Update(localizedPrice, currencyCode);
  const InAppData purchases = Player::InApp::InAppLtv();
  inAppLtv = purchases.total;
  maxInApp = purchases.max;
  ltvIsoCurrencyCode = purchases.isoCurrencyCode;
  // The header was filled before this purchase was counted, so its count is replaced.
  inAppCount = Player::InApp::IncrementInAppCount();
}

std::string OvInAppLog::ToJson() const { return Write(*this); }

OvResourceLog::OvResourceLog(FlowType flowType, std::string itemType, std::string currency,
                             std::string itemId, std::int64_t amount, int currentLevel)
    : BaseOrvaneLog("OvResourceLog"),
      flowType(flowType),
      itemType(std::move(itemType)),
      currency(std::move(currency)),
      itemId(std::move(itemId)),
      amount(std::max<std::int64_t>(amount, 0)),
      currentLevel(currentLevel) {}

std::string OvResourceLog::ToJson() const { return Write(*this); }

}  // namespace pinfall::sdk
