/*
 * Checks how cached remote text becomes a typed configuration, how its built-in tables are looked
 * up and how an event is written for the analytics backend.
 */
#include "game/services/firebase_manager.h"

#include "game/config/firebase_config.h"
#include "game/services/services_test.h"
#include "support/analytics_lines.h"

namespace pinfall {
namespace {

class Firebase : public ServicesTest {
 protected:
  FirebaseConfig ParseCached(std::string_view text) {
    // The relaunch gives each text a fresh manager, and the text has to be stored before Init.
    Relaunch();
    Preferences::SetString("CONFIG_FIREBASE_LOCAL", text);
    FirebaseManager::Instance().Init();
    return FirebaseManager::Instance().ParseConfig<FirebaseConfig>();
  }
};

TEST_F(Firebase, AKeyReplacesItsFieldWholeAndAnUnreadableTextReplacesNothing) {
  const FirebaseConfig config = ParseCached(
      R"({"hardLevelOfferConfig":{"enable":false},"dynamicDifficultyConfig":{"enable":true},"unknown":1})");
  EXPECT_FALSE(config.hardLevelOfferConfig->enable);
  // The text leaves undo out, so it keeps its default of 15. The difficulty table is not merged
  // with the built-in one and has nothing for 9 losses.
  EXPECT_EQ(config.hardLevelOfferConfig->undo, 15);
  EXPECT_EQ(config.dynamicDifficultyConfig->GetBonusBooster(9), nullptr);
  EXPECT_EQ(config.adsFirstShowAtLevel, 3);

  // One field of the wrong type discards the whole text: adsInterval stays 1 although its 2 is
  // readable.
  EXPECT_EQ(ParseCached(R"({"adsInterval":2,"enableRating":[]})").adsInterval, 1);
  EXPECT_EQ(ParseCached("{").adsInterval, 1);
}

TEST_F(Firebase, TheBuiltInTablesAreReadByRange) {
  const FirebaseConfig config;
  for (const auto& [losses, boosters] : {std::pair{2, 0u}, {3, 1u}, {4, 2u}, {5, 3u}, {40, 3u}}) {
    const auto* bonus = config.dynamicDifficultyConfig->GetBonusBooster(losses);
    EXPECT_EQ(bonus ? bonus->boosterIds.size() : 0, boosters) << losses;
  }
  EXPECT_EQ(config.time_delay_show_inter->GetConfig(10)->time, 90);
  EXPECT_EQ(config.time_delay_show_inter->GetConfig(11)->time, 70);
  // Beyond the last range there is no delay entry, whereas the bonus table above goes on giving
  // its top row at 40 losses.
  EXPECT_EQ(config.time_delay_show_inter->GetConfig(1000), nullptr);
}

TEST_F(Firebase, OnlyLongIntegersAndFractionsAreSentAsNumbers) {
  // A plain int and a bool are sent as text, a value of none is left out, and blanks and hyphens
  // in names become underscores.
  FirebaseManager::LogEvent(
      "level up-now",
      EventData{{"small one", 3}, {"long", std::int64_t{3}}, {"half", 0.5f}, {"flag", true}, {"none", {}}});
  EXPECT_EQ(
      AnalyticsLines("firebase").at(0).Dump(),
      R"({"backend":"firebase","name":"level_up_now","params":{"small_one":"3","long":3,"half":0.5,"flag":"True"}})");
}

}  // namespace
}  // namespace pinfall
