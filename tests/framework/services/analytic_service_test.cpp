/*
 * Checks how one logged event fans out to several backends. The engine and attribution backends
 * are local ones that append JSON lines to analytics.jsonl, while the Firebase hook collects names
 * and data in a vector, so both sides can be compared. Further tests cover events logged once and
 * remembered in the preferences, purchases, key and value lists, and day counting.
 */
#include "framework/services/analytic_service.h"

#include "engine/core/preferences.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_attribution.h"
#include "platform/platform.h"
#include "support/analytics_lines.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

using enum ANALYTIC_MODULE;
using Sent = std::vector<std::pair<std::string, EventData>>;

class AnalyticServiceTest : public EngineTest {
 protected:
  AnalyticServiceTest() {
    Platform::Install<EngineAnalytics, LocalEngineAnalytics>();
    Platform::Install<Attribution, LocalAttribution>();
    AnalyticService::hooks->logToFirebase = [this](const std::string& name, const EventData& data) {
      firebase.emplace_back(name, data);
    };
  }

  Sent firebase;
};

TEST_F(AnalyticServiceTest, TheMaskChoosesTheBackends) {
  AnalyticService::Log("nowhere", {}, APPSFLYER | FACEBOOK);
  AnalyticService::Log("", {}, ALL);
  EXPECT_FALSE(WasLogged("[LogEvent]"));

  const EventData data{{"level", 3}, {"mode", "hard"}};
  AnalyticService::Log("a b-c", data, ALL);
  EXPECT_EQ(firebase, (Sent{{"a_b_c", data}}));
  // The engine backend gets the name as given and typed values; the other gets the cleaned name,
  // with space and hyphen turned into underscores, and the level as a string. Comparing the whole
  // file also proves that the two calls above wrote nothing.
  EXPECT_EQ(Files::Read(folder.path / "analytics.jsonl"),
            R"({"backend":"engine","name":"a b-c","params":{"level":3,"mode":"hard"}})"
            "\n"
            R"({"backend":"adjust","name":"a_b_c","params":{"level":"3","mode":"hard"}})"
            "\n");
  EXPECT_TRUE(WasLogged("[LogEvent] [FIREBASE] EventName: a_b_c\nPARA NAME: level - PARA VALUE: 3\n"));
}

TEST_F(AnalyticServiceTest, OneTimeEventsAreRememberedAcrossRuns) {
  for (int i = 0; i < 2; ++i) AnalyticService::Instance().LogEventOneTime("first");
  EXPECT_EQ(firebase.size(), 1u);

  // The new run must add to the stored list, not replace it, so first is still expected below.
  Restart();
  for (int i = 0; i < 2; ++i) AnalyticService::CacheEvent("second");
  engine->SetPaused(true);
  EXPECT_EQ(Preferences::GetString("EVENT_CACHE_LOCAL_KEY"), R"({"eventNames":["first","second"]})");
}

TEST_F(AnalyticServiceTest, AnUnreadableCacheStartsEmpty) {
  // The array and the object are left open, so parsing fails; the answer is then false and the
  // error is just logged.
  Preferences::SetString("EVENT_CACHE_LOCAL_KEY", R"({"eventNames":["first")");
  EXPECT_FALSE(AnalyticService::HasLogEvent("first"));
  EXPECT_TRUE(WasLogged("Firebase Analytics Load Cache Error: "));
}

TEST_F(AnalyticServiceTest, APurchaseReachesAttributionEvenWhenFirebaseFails) {
  AnalyticsHooks& hooks = *AnalyticService::hooks;
  hooks.purchase = "purchase";
  hooks.aj_purchase = "token";
  hooks.getPurchaseCount = [](const std::string& id) { return id == "pack" ? 2 : 0; };
  const PurchasedProduct product{"pack", "order-1", 0.99, "EUR"};
  AnalyticService::Instance().LogPurchase(product);
  const EventData expected{{"revenue", "0.99"},
                           {"currency", "EUR"},
                           {"quantity", 1},
                           {"content_id", "pack"},
                           {"order_id", "order-1"}};
  EXPECT_EQ(firebase, (Sent{{"purchase", expected}}));

  // From here Firebase throws. The second attribution line must still be written and equal the
  // first, so the error may not leave LogPurchase.
  hooks.logToFirebase = [](auto&&...) { throw std::runtime_error("down"); };
  AnalyticService::Instance().LogPurchase(product);
  const Json line = Json::Parse(R"({"backend": "adjust", "name": "token", "params": {
      "revenue": 0.99, "currency": "EUR", "productId": "pack", "transactionId": "order-1",
      "aj_content_id": "pack", "aj_currency_code": "EUR", "aj_purchase_orders": "2"}})");
  EXPECT_EQ(AnalyticsLines("adjust"), (std::vector{line, line}));
}

TEST_F(AnalyticServiceTest, PairsWithoutANameOrAValueAreSkipped) {
  AnalyticService& service = AnalyticService::Instance();
  // Three items cannot be paired, so the whole event is dropped. Below, an empty name and an empty
  // value lose just their own pair, leaving a = 1.
  service.LogNormalAnalyticMultipleKeyValue("odd", {"a", 1, "b"});
  service.LogNormalAnalyticMultipleKeyValue("pairs", {"a", 1, "", 2, "c", {}});
  EXPECT_EQ(firebase, (Sent{{"pairs", {{"a", 1}}}}));
}

TEST_F(AnalyticServiceTest, DaysAreCountedFromMidnight) {
  const std::string today = AnalyticService::GetTimeLogin("video");
  EXPECT_FALSE(AnalyticService::CheckConditionDay(today, 1));
  // Adding a minute keeps ceil from returning the present moment when it is midnight already. At
  // 10:00 this gives the midnight 14 hours ahead, so a day is counted without 24 hours having
  // passed.
  const auto midnight = std::chrono::ceil<std::chrono::days>(Calendar::LocalNow() + std::chrono::minutes(1));
  Calendar::SetNow(Calendar::ToUtc(midnight));
  EXPECT_TRUE(AnalyticService::CheckConditionDay(today, 1));
  // Text that is not a date counts as long ago, but an empty one fails even for zero days.
  EXPECT_TRUE(AnalyticService::CheckConditionDay("some day", 1));
  EXPECT_FALSE(AnalyticService::CheckConditionDay("", 0));
}

}  // namespace
}  // namespace pinfall
