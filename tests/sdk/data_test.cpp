/*
 * Checks the stored key-value pool, the text files, the device id and the player facts built on
 * the pool. Saving writes the pool to disk, and Restart, Start or Launch brings up a new run that
 * reads it back. Many tests therefore write in one run and compare in the next.
 */
#include <fmt/core.h>

#include "engine/core/crypto.h"
#include "engine/core/preferences.h"
#include "sdk/data/player_params.h"
#include "sdk_test.h"

namespace pinfall::sdk {
namespace {

using Data = SdkTest;
using Player = OvPlayerInfoRepo;

// Every value is JSON text inside a JSON string, hence the escaped quotes and the null that is
// kept as "null". Times compare as moments: 16:00+07:00, 09:00+00:00 and 05:30-03:30 are the same
// one.
TEST_F(Data, TheFileHoldsEachValueAsItsJsonTextAndIsReadBack) {
  const LocalTime now = Calendar::LocalNow();
  Pool().Save("date", now);
  Pool().Save("none", NullableText());
  Pool().Save("numbers", std::vector{3.0, 0.00001});
  Pool().Save("utc", Calendar::UtcNow());
  Pool().SaveData();
  EXPECT_EQ(Files::Read(DataFile()), R"({"date":"\"2026-01-07 16:00:00+07:00\"","none":"null",)"
                                     R"("numbers":"[3.0,1.0e-05]","utc":"\"2026-01-07 09:00:00+00:00\""})");
  Restart();
  EXPECT_EQ(Pool().GetOrDefault("date", LocalTime()), now);
  EXPECT_EQ(Pool().GetOrDefault("utc", LocalTime()), now);
  EXPECT_EQ(JsonUtil::FromJson<LocalTime>(R"("2026-01-07 05:30:00-03:30")"), now);
}

// The last text is valid JSON, but it holds a bare number where the file keeps text, so it counts
// as damaged too. Every round must fall back to the 1 that was saved once.
TEST_F(Data, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  Pool().Save("kept", 1);
  Pool().SaveData();
  for (const char* damage : {"", R"({"kept":"2)", "[]", R"({"kept":2})"}) {
    Files::Write(DataFile(), damage);
    Restart();
    EXPECT_EQ(Pool().GetOrDefault("kept", 0), 1) << damage;
    const Path aside = DataFile().concat(".damaged");
    EXPECT_EQ(Files::Read(aside), damage);
    // Cleared so that the next round cannot pass on this round's copy.
    std::filesystem::remove(aside);
  }
}

// Each call meets the wrong type in its own way: GetOrDefault leaves it, ComputeIfAbsent throws,
// GetOrSet overwrites it and Increase counts from 0. ComputeIfPresent removes the key without
// running the computation, yet answers true.
TEST_F(Data, AValueOfAnotherTypeCountsAsAbsent) {
  const auto spoil = [] { Pool().Save<std::string>("key", "text"); };
  spoil();
  EXPECT_EQ(Pool().GetOrDefault("key", 5), 5);
  EXPECT_THROW(Pool().ComputeIfAbsent<int>("key", [] { return 1; }), JsonError);
  EXPECT_EQ(Pool().GetOrSet("key", 5), 5);
  EXPECT_EQ(Pool().ComputeIfPresent<int>("key", [](int n) { return n + 1; }), std::pair(true, 6));
  spoil();
  EXPECT_EQ(Pool().Increase("key", 1), 1);
  spoil();
  EXPECT_TRUE(Pool().ComputeIfPresent<int>("key", [](int) { ADD_FAILURE(); }).first);
  EXPECT_FALSE(Pool().HasKey("key"));
}

// Both names lead to one file, as .txt is added only where it is missing.
TEST_F(Data, AFileIsNamedOnceWithItsExtensionAndCanBeAppendedTo) {
  OvFile("Notes/a").Append("one ");
  OvFile("Notes/a.txt").AppendJson(2.0);
  EXPECT_EQ(Files::Read(folder.path / "data/Notes/a.txt"), "one 2.0");
  OvFile("Notes/a").Delete();
  EXPECT_EQ(OvFile("Notes/a").Load<int>(), std::nullopt);
}

// A stored "UNKNOWN" or "abc" is passed over as useless. Once the device service fails too, the id
// is the SHA-1 of the joined device facts in hex.
TEST_F(Data, TheDeviceIdFallsBackToTheAdvertisingIdAndThenToAHash) {
  Launch();
  for (const char* useless : {"UNKNOWN", "abc"}) {
    Preferences::SetString("local_device_id", useless);
    EXPECT_EQ(OvDeviceInfoRepo::GetDeviceId(), "Ad-1");
  }
  TheDevice().behaviour = Behaviour::Fail;
  EXPECT_EQ(OvDeviceInfoRepo::GetDeviceId(), ToHex(Sha1("Model XHandheldGPUGL")));
  OvDeviceInfoRepo::Init();
  EXPECT_EQ(OvDeviceInfo::DeviceId(), "Device-1");
}

// Reading the session number from several threads must not raise it; only a new run does. A lower
// level leaves the maximum at 5, and the account id falls back to the device id without being
// stored.
TEST_F(Data, PlayerFactsOutliveARunWhichCountsAsOneSession) {
  Start();
  const std::int64_t firstLogin = Player::FirstLogInMillis();
  OnThreads(4, [](int) { EXPECT_EQ(Player::SessionId(), 1); });
  Player::SetMaxPassedLevel(5);
  Player::SetMaxPassedLevel(3);
  EXPECT_EQ(Player::AccountID(), "Device-1");
  EXPECT_FALSE(Pool().HasKey(Player::AccountIDKey));

  Start(48h);
  EXPECT_EQ(PlayerParams::SessionId(), 2);
  EXPECT_EQ(PlayerParams::MaxPassedLevel(), 5);
  EXPECT_EQ(Player::FirstLogInMillis(), firstLogin);
}

// The first call makes this run remember every fact, so the values then written to the pool stay
// unseen until the next Launch. A fact left out of that first call would be read late and show the
// new value.
TEST_F(Data, EachPlayerFactIsReadFromTheStoreOnceARun) {
  using Ad = Player::Ad;
  const auto facts = [] {
    return fmt::format("{} {} {} {} {} {}", Player::AccountID(), Player::MaxPassedLevel(),
                       Player::InstallVersion(), Ad::AdCountOf(AdType::Reward), Player::InApp::InAppCount(),
                       Ad::AdLtv().value_or(-1));
  };
  Start();
  EXPECT_EQ(facts(), "Device-1 0 1.0.0 0 0 -1");
  Pool().Save<std::string>(Player::AccountIDKey, "Other");
  Pool().Save(Player::MaxLevelKey, 8);
  Pool().Save<std::string>(Player::InstallVersionKey, "0.9");
  Pool().Save(Ad::KeyOf(AdType::Reward), 3);
  Pool().Save(Player::InApp::InAppCountKey, 2);
  Pool().Save(Ad::AdLtvKey, 0.5);
  EXPECT_EQ(facts(), "Device-1 0 1.0.0 0 0 -1");
  Launch();
  EXPECT_EQ(facts(), "Other 8 0.9 3 2 0.5");
}

// One purchase each is a tie, which USD wins as the earlier. With three, EUR leads, and its total
// is 0.99 + 0.1 + 2.99 = 4.08 without the dollars.
TEST_F(Data, TheLifetimeValueIsThatOfTheCommonestCurrencyAndTheEarliestInATie) {
  Player::InApp::Update(1.99, "USD");
  Player::InApp::Update(0.99, "EUR");
  EXPECT_EQ(Player::InApp::InAppLtv().isoCurrencyCode, "USD");
  Player::InApp::Update(0.1, "EUR");
  Player::InApp::Update(2.99, "EUR");
  EXPECT_EQ(JsonUtil::ToJson(Player::InApp::InAppLtv()),
            R"({"total":4.08,"max":2.99,"count":3,"isoCurrencyCode":"EUR"})");
}

}  // namespace

}  // namespace pinfall::sdk
