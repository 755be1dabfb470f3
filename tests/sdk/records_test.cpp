/*
 * Compares analytics records with the exact text they send, field order included. Most tests build
 * a record directly, or through the logging facade, and look at the part before the header that
 * all records share; one test spells out the whole envelope as it travels alone and in a batch.
 * Many fields depend on counters and marks kept in the player's data, so the order in which a test
 * creates its records is part of what it checks.
 */
#include <fmt/core.h>

#include "engine/core/time.h"
#include "sdk/analytics/dwh_log.h"
#include "sdk/analytics/log_send_service.h"
#include "sdk_test.h"

namespace pinfall::sdk {
namespace {

using Records = SdkTest;

// The event, and what comes before the header.
std::string OwnPart(const DataWrapper& envelope) {
  // Cuts before the uuid, where the shared header begins, so the expected texts have no closing
  // brace. If there were no uuid, find would give npos and the whole data would stay.
  return envelope.event + envelope.data.substr(0, envelope.data.find(R"(,"uuid")"));
}
std::string OwnPart(const IFlexLog& record) { return OwnPart(DataWrapper(record)); }
// Needs at least one waiting record, since back() on an empty vector is undefined.
std::string LastQueued() { return OwnPart(LogSendService::Instance().Waiting().back()); }

TEST_F(Records, ASinglePostAndABatchCarryTheSameEnvelopeToTheByte) {
  Start();
  const OvPropertyLog record("skin", "red", -1, 4);
  // The pattern is that of a version 4 UUID: the third group begins with 4 and the fourth with 8,
  // 9, a or b.
  EXPECT_THAT(record.uuid,
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  // Read after the record was made, so the comparison relies on the clock standing still in
  // between.
  const std::string now = std::to_string(OvTime::CurrentTimeMillis());
  // Priority -1 is written as 0. The device's name, model, system and chips are put in lower case,
  // so My Phone becomes my phone, while the language keeps its capital.
  const std::string data =
      R"({"pName$":"skin","pValue$":"red","priority":0,"currentLevel":4,"uuid":")" + record.uuid +
      R"(","appVersion$":"1.0.0","abTestingValue$":"","abTestingVariable$":null,"accountId$$":"Device-1",)"
      R"("installVersion$":"1.0.0","installDay$":"2026-01-07","retentionDay$":0,"deviceId":"Device-1",)"
      R"("gameId":"test.pinfall","gameName":"pinfall","platform":"android","level":0,"sdkVersion":"2.3.0",)"
      R"("clientCreateDate":)" +
      now +
      R"(,"inAppCount":0,"adCount":0,"apiId":0,"advertisingId":"Ad-1","idFv":null,"deviceOs":"os 14",)"
      R"("deviceName":"my phone","deviceModel":"model x","screenWidth":1080,"screenHeight":1920,)"
      R"("screenDpi":420.0,"deviceGpu":"gpu","deviceCpu":"cpu","language":"English","appsflyerId":null,)"
      R"("appsflyerAdgroupID":null,"appsflyerOrigCost":null,"appsflyerAfCostCurrency":null,)"
      R"("appsflyerIsFirstLaunch":false,"appsflyerCampaignID":null,"appsflyerAfCid":null,)"
      R"("appsflyerMediaSource":null,"appsflyerAdvertisingID":null,"appsflyerAfStatus":null,)"
      R"("appsflyerCostCentsUsd":null,"appsflyerAfCostValue":null,"appsflyerAfCostModel":null,)"
      R"("appsflyerAfAD":null,"appsflyerIsRetargeting":false,"appsflyerAdgroup":null,)"
      R"("adjustID":"local-attribution-id","adjustTrackerToken":"local","adjustNetwork":"Organic",)"
      R"("adjustCampaign":"","adjustAdGroup":"","adjustCreative":"","adjustCostType":"",)"
      R"("adjustCostAmount":null,"adjustCostCurrency":""})";
  // Backslashes have to go first; replaced second, those just added before the quotes would be
  // doubled as well.
  const auto quoted = [](const std::string& text) {
    return '"' + ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\"") + '"';
  };
  // The data is JSON text held as a string inside JSON, and a batch quotes the envelope once more.
  // A quote in the data therefore carries one backslash in a single post and three in a batch.
  const std::string envelope =
      R"({"clientSendTime":)" + now + R"(,"event":"ov_sdk_property_data","packageName":"test.pinfall",)" +
      R"("platform":"android","data":)" + quoted(data) + R"(,"URL":")" + server.Url(kSinglePath) + R"("})";

  EXPECT_TRUE(DataWrapper("", DataWrapper(record).data, record.CreatedTime(), record.Event()) ==
              DataWrapper(record));
  DataWrapper(record).Send();
  BatchWrapper({DataWrapper(record), DataWrapper(record)}).Send();
  EXPECT_EQ(server.Requests(kSinglePath).at(0).body, envelope);
  // Start can post batches of its own, such as the retention record, so one match among several is
  // enough.
  EXPECT_THAT(server.Requests(kBatchPath),
              testing::Contains(testing::Field(&TestServer::Request::body,
                                               "[" + quoted(envelope) + "," + quoted(envelope) + "]")));
  EXPECT_FALSE(WasLogged("sent failed"));
}

TEST_F(Records, OnlyARunThatIsGivenItsSeedRepeatsItsIds) {
  // The record id and the session id that each of two new installations sends first.
  const auto firstIds = [this] {
    std::vector<std::pair<std::string, std::string>> ids;
    for (int installation = 0; installation < 2; ++installation) {
      // Quitting writes the data file, so it has to come before the folder is wiped; otherwise the
      // next run would find old data and not be a new installation.
      Quit();
      std::filesystem::remove_all(folder.path);
      std::filesystem::create_directory(folder.path);
      Launch();
      ids.emplace_back(OvPropertyLog("skin", "red", 0, 4).uuid, OvActionLog("Tap").sessionUid);
    }
    return ids;
  };
  const auto seeded = firstIds();
  EXPECT_EQ(seeded[0], seeded[1]);

  seed.reset();
  // Both installations now draw the same engine seed. Ids taken from the engine's random numbers
  // alone would repeat, so they need a further source.
  drawnSeed = 7;
  const auto drawn = firstIds();
  EXPECT_NE(drawn[0].first, drawn[1].first);
  EXPECT_NE(drawn[0].second, drawn[1].second);
  EXPECT_THAT(drawn[0].second,
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST_F(Records, AdsAreCountedByTypeAndBannersStayOutOfTheHeader) {
  OvPlayerInfoRepo::Ad::SetAdCountOf(AdType::Interstitial, 3);
  OvPlayerInfoRepo::Ad::SetAdCountOf(AdType::Reward, 2);
  // Three interstitials were counted before, so this is number 4 of its type, and with the two
  // rewards adCount is 6.
  const OvAdLog interstitial(AdType::Interstitial, "win", 7);
  EXPECT_EQ(OwnPart(interstitial),
            R"(ov_sdk_ads_data{"type$":"Interstitial","adWhere$":"win","currentLevel":7,"adPrecision":null,)"
            R"("adCountry":null,"adNetwork":null,"adMediation":null,"adRev":0.0,"typeCount":4,"adLtv":null)");
  // The negative revenue is written as 0. The banner is number 1 of its own type but leaves
  // adCount at 6.
  const OvAdLog banner(AdType::Banner, "home", "bid", "VN", -0.5, "net", "med", 7, 2);
  EXPECT_EQ(
      OwnPart(banner),
      R"(ov_sdk_ads_data{"type$":"Banner","adWhere$":"home","currentLevel":7,"adPrecision":"bid",)"
      R"("adCountry":"VN","adNetwork":"net","adMediation":"med","adRev":0.0,"typeCount":1,"adLtv":2.0)");
  EXPECT_THAT((std::array{interstitial.adCount, banner.adCount, interstitial.apiId, banner.apiId}),
              ElementsAre(6, 6, 0, 1));
}

TEST_F(Records, APurchaseReportsTheTotalsThatIncludeIt) {
  // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
  // 1.00; the price has to round as the decimal number does. The empty currency is logged, yet the
  // purchase still counts.
  EXPECT_EQ(OvInAppLog("small", 1.005, "", "shop", "t", "p", 1).price, "1.01");
  EXPECT_TRUE(WasLogged("Null or empty currency code"));
  // The lifetime value adds unrounded amounts, 1.005 + 3 = 4.005, while the price text has two
  // decimals.
  const OvInAppLog second("pack", 3, "USD", "shop", "t2", {}, 2);
  EXPECT_EQ(OwnPart(second),
            R"(ov_sdk_in_app_data{"productId$":"pack","where$":"shop","price":"3.00","currencyCode":"USD",)"
            R"("localizedPrice":3.0,"isoCurrencyCode":"USD","transactionId":"t2","purchaseToken":null,)"
            R"("currentLevel":2,"inAppLtv":4.005,"maxInApp":3.0,"ltvIsoCurrencyCode":"USD")");
  EXPECT_EQ(second.inAppCount, 2);
}

TEST_F(Records, AttemptsAfterALevelsFirstPassAreReplays) {
  using enum LevelStatus;
  // Each row gives the status passed in, the status written, the failures so far and the highest
  // level passed. Once the level has been passed, a pass or a fail gains the Replay prefix, but a
  // skip does not.
  const std::tuple<LevelStatus, const char*, int, int> attempts[] = {{Fail, "Fail", 1, 0},
                                                                     {Pass, "Pass", 1, 4},
                                                                     {Pass, "ReplayPass", 1, 4},
                                                                     {Fail, "ReplayFail", 2, 4},
                                                                     {Skip, "Skip", 2, 4}};
  int plays = 0;
  for (const auto& [status, written, fails, highest] : attempts) {
    // The duration is cut to whole seconds, so 61.9 s gives 61 and not 62.
    OvLevelLog record(4, "hard", status, 61.9s, 0);
    record.Send();
    EXPECT_EQ(LastQueued(),
              fmt::format(R"(ov_sdk_level_data{{"currentLevel$":4,"difficulty$":"hard","status$":"{}",)"
                          R"("duration":61,"wave":0,"failCount":{},"playCount":{})",
                          written, fails, ++plays));
    // A pass counts itself: the record of the first pass already carries level 4.
    EXPECT_EQ(record.level, highest);
  }
  EXPECT_TRUE(Pool().HasKey("HasPassedLevel_4_Difficulty_hard"));
}

TEST_F(Records, AFunnelIsDatedByItsLastFirstStepAndComplainsOfDisorder) {
  // The run begins at 16:00 local time, so nine hours later it is 01:00 on the 8th, while UTC is
  // at 18:00 on the 7th.
  OvFunnelLog("F", "start", 0, 1);
  // Past local midnight, though not in UTC.
  Time::Skip(9 * 3600);
  EXPECT_EQ(
      OwnPart(OvFunnelLog("F", "next", 1, 2)),
      R"(ov_sdk_funnel_data{"funnelName$":"F","funnelDay$":"2026-01-07","priority$":1,"action":"next","currentLevel":2)");
  EXPECT_FALSE(WasLogged("invalid logic"));
  // Repeating the first step is logged as a complaint but still moves the funnel to the new day.
  EXPECT_EQ(OvFunnelLog("F", "start", 0, 1).funnelDay, "2026-01-08");
  EXPECT_TRUE(WasLogged("already joined the funnel F of the priority 0"));
  // Without a first step there is no stored day to use, so the record takes today's.
  EXPECT_EQ(OvFunnelLog("G", "late", 2, 1).funnelDay, "2026-01-08");
  EXPECT_TRUE(WasLogged("Funnel G not created in order"));
}

TEST_F(Records, TheFacadePutsItsArgumentsInTheirPlaces) {
  // The call has the item id before the currency and the record has them the other way round, so
  // swapped strings would show. The amount -5 is written as 0, and 9 becomes the highest passed
  // level, not currentLevel.
  DWHLog::Log().ResourceLog(9, FlowType::Sink, "type", "id", "gold", -5);
  EXPECT_EQ(LastQueued(), R"(ov_sdk_resource_data{"flowType$":"Sink","itemType$":"type","currency$":"gold",)"
                          R"("itemId":"id","amount":0,"currentLevel":0)");
  EXPECT_EQ(OvPlayerInfoRepo::MaxPassedLevel(), 9);
  DWHLog::Log().SessionLog(90.9s, "mode");
  // The total for the mode spans both calls, 90.9 s and 10 s giving 100 whole seconds, while
  // sessionTime covers the last call only.
  DWHLog::Log().SessionLog(10s, "mode");
  EXPECT_EQ(LastQueued(), R"(ov_sdk_session_data{"gameMode$":"mode","sessionId":1,"sessionTime":10,)"
                          R"("currentLevel":0,"modeTotalTime":100)");
}

TEST_F(Records, ActionsAreQueuedOnlyWhenTheConfigurationAsksForThem) {
  Start();
  DWHLog::Log().ActionLog("Dropped");
  // Leaves time for a post, so an action queued by mistake would turn up among the moves below.
  RunFor(16);
  // The configuration has to be served before Start, which fetches it.
  ServeConfigs(R"({"ovCoreAnalyticActionLogEnable":true})");
  Start();
  Time::Skip(3);
  DWHLog::Log().ActionLog("Shop");
  StopAndContinue();
  RunFor(16);
  std::vector<std::string> moves;
  for (const Json& record : Batched("ov_sdk_action_data")) {
    moves.push_back(record["aFrom$"].AsString() + ">" + record["aTo$"].AsString() + record["aTime"].Dump());
  }
  // An action is written as a move from the one before it, with the seconds in between. The
  // continue is measured from the stop and not from Shop.
  EXPECT_THAT(moves, testing::UnorderedElementsAre("GameStart>Shop3", "GameStop>GameContinue0"));
}

}  // namespace

}  // namespace pinfall::sdk
