/*
 * Downloads the level, room and weekly tables from a TestServer and also feeds texts straight to
 * the config assets. Finish starts a routine and runs the engine until it ends, so the lines after
 * it see the outcome. kPortal is the page that a network may send in place of the file, and it
 * must never replace a table. A good table is cached and used again after a restart, while a
 * refused reply leaves both the table and the cache alone.
 */
#include "game/config/content_table.h"

#include <future>

#include "engine/core/time.h"
#include "framework/utils/encryption.h"
#include "game/config/level_config_asset.h"
#include "game/config/room_config_asset.h"
#include "game/dev/dev_tool.h"
#include "game/progression/weekly_progression_service.h"
#include "support/engine_test.h"
#include "support/test_server.h"

namespace pinfall {
namespace {

const std::string kPortal = "<html>\n<body>Sign in to this network</body>\n</html>\n";
const std::string kRooms = "roomId\tmodelName\tpiecesRequired\nR1\tsofa\t3\nR2\tbed\t5\nR1\tlamp\t2\n";

class ContentTables : public EngineTest {
 protected:
  void Finish(Routine routine) {
    const RoutineHandle running = Routines::Start(std::move(routine));
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
  }

  TestServer server;
};

TEST_F(ContentTables, APortalPageIsNeitherAppliedNorCachedButATableIsBoth) {
  struct Table {
    std::string path;
    std::string text;
    std::function<Routine(std::string)> download;
    std::function<std::size_t()> size;
  };
  const Table tables[] = {
      {"/levels", "id\na\nb\n",
       [](std::string url) { return LevelConfigAsset::Load()->DownloadConfig(url, false); },
       [] { return LevelConfigAsset::Load()->levelConfigItems.size(); }},
      {"/rooms", kRooms, [](std::string url) { return RoomConfigAsset::Load()->DownloadConfig(url, ""); },
       [] { return RoomConfigAsset::Load()->roomConfigs.size(); }},
      {"/weekly", "level\trequire\treward\tquantity\n1\t5\tticket\t1\n2\t5\tUNDO\t1\n",
       [](std::string url) { return WeeklyProgressionService::Instance().DownloadConfig(url, ""); },
       [] { return WeeklyProgressionConfig::Load()->progressions.size(); }},
  };
  for (const Table& table : tables) {
    SCOPED_TRACE(table.path);
    // A refused page must leave the table at this size, whatever it was packaged with.
    const std::size_t packaged = table.size();
    server.Serve(table.path, {kPortal});
    Finish(table.download(server.Url(table.path)));
    EXPECT_EQ(table.size(), packaged);
    EXPECT_TRUE(WasLogged("Refused"));

    server.Serve(table.path, {table.text});
    Finish(table.download(server.Url(table.path)));
    // The room text has three rows but two rooms, since R1 occurs twice.
    EXPECT_EQ(table.size(), 2u);

    Restart();
    Finish(table.download(server.Url(table.path)));
    EXPECT_EQ(table.size(), 2u);
    // One request brought the page and one the table. The download after the restart adds none, so
    // it was answered from the cache.
    EXPECT_EQ(server.Requests(table.path).size(), 2u);
  }
}

TEST_F(ContentTables, ADamagedCopyDoesNotHideTheServerForEver) {
  TinyDownloader::SaveData2Local("rooms", kPortal);
  server.Serve("/rooms", {kRooms});
  // Only the state after the second start is checked, so the first may still be spent on the
  // damaged copy.
  for (int start = 0; start < 2; ++start)
    Finish(RoomConfigAsset::Load()->DownloadConfig(server.Url("/rooms"), ""));
  EXPECT_NE(RoomConfigAsset::Load()->GetRoomConfig("R2"), nullptr);
}

TEST_F(ContentTables, TheWaitEndsAfterTenSecondsAndALateTableStillApplies) {
  std::promise<void> release;
  // A shared future lets the handler wait on it in more than one request, whereas get_future may
  // be called just once.
  server.Handle("/rooms", [released = release.get_future().share()](const TestServer::Request&) {
    released.wait();
    return TestServer::Reply{kRooms};
  });
  const auto rooms = RoomConfigAsset::Load();
  const RoutineHandle waiting = Routines::Start(rooms->DownloadConfig(server.Url("/rooms"), ""));
  while (waiting.IsRunning() && Time::RealNow() < 20) engine->Step(0.125);
  // The loop above gives up at 20, so a time near 10 shows that the routine itself stopped
  // waiting.
  EXPECT_NEAR(Time::RealNow(), 10, 0.5);
  EXPECT_EQ(rooms->GetRoomConfig("R1"), nullptr);

  // The reply now arrives after the routine has ended, and the table must still be applied.
  release.set_value();
  EXPECT_TRUE(RunUntil([&] { return rooms->GetRoomConfig("R1") != nullptr; }));
}

TEST_F(ContentTables, WithoutAnAddressNothingIsWaitedFor) {
  // The routine ends inside Start, before a single frame has run.
  EXPECT_FALSE(Routines::Start(RoomConfigAsset::Load()->DownloadConfig("", "")).IsRunning());
}

TEST_F(ContentTables, TheDebugSwitchFetchesTheDebugAddressEveryTime) {
  server.Serve("/debug", {kRooms});
  DevTool::SetUseDebugLevelUrl(true);
  for (int start = 0; start < 2; ++start)
    Finish(RoomConfigAsset::Load()->DownloadConfig(server.Url("/rooms"), server.Url("/debug")));
  // Two starts make two requests, so the cache is passed over while the switch is on.
  EXPECT_EQ(server.Requests("/debug").size(), 2u);
  EXPECT_TRUE(server.Requests("/rooms").empty());
}

TEST_F(ContentTables, RoomRowsAreGroupedInOrderAndFoundInAnyLetterCase) {
  RoomConfigAsset rooms;
  rooms.ApplyConfig(kRooms);
  // The page must leave the two rooms that were just applied.
  rooms.ApplyConfig(kPortal);
  ASSERT_EQ(rooms.roomConfigs.size(), 2u);
  // The rows of R1 are split by one of R2, yet lamp joins sofa as the room's second model.
  EXPECT_EQ(rooms.roomConfigs[0].modelConfigs.at(1).modelName, "lamp");
  EXPECT_EQ(rooms.GetRoomConfig("r2")->GetModelConfig("BED")->piecesRequired, 5);
  EXPECT_EQ(rooms.GetRoomConfig("r2")->GetModelConfig("sofa"), nullptr);
}

TEST_F(ContentTables, LevelRowsReorderAndExtendThePackagedStages) {
  LevelConfigAsset asset;
  asset.levels = {{"a"}, {"b"}, {"b"}};
  EXPECT_EQ(asset.LevelCount(), 3);
  EXPECT_EQ(asset.GetLevel(0), &asset.levels[0]);

  // Gives four rows: b, a blank one, a and a again. Columns are found by heading, so their order
  // is free and notes is ignored.
  asset.ApplyContent("hardLevelOffer\tid\tnotes\nTRUE\tb\tx\n\nfalse\ta\nfalse\ta\n");
  for (const std::string& useless : {std::string(), std::string("id\n"), kPortal})
    asset.ApplyContent(useless);

  EXPECT_EQ(asset.LevelCount(), 4);
  EXPECT_TRUE(asset.GetLevelConfig(0)->hardLevelOffer);
  EXPECT_EQ(asset.GetLevelConfig(4), nullptr);
  EXPECT_EQ(asset.GetLevel(0), &asset.levels[1]) << "the first of two with one name";
  EXPECT_EQ(asset.GetLevel(1), &asset.levels[1]) << "a blank row keeps the stage at its index";
  EXPECT_EQ(asset.GetLevel(2), &asset.levels[0]);
  // The second row for a is counted by LevelCount, but no stage is returned for it.
  EXPECT_EQ(asset.GetLevel(3), nullptr);
  EXPECT_EQ(asset.GetLevel(-1), nullptr);
}

TEST_F(ContentTables, TheDeveloperFetchAlwaysCallsBack) {
  LevelConfigAsset asset;
  asset.ConfigUrl = server.Url("/sheet");
  int calls = 0;
  // Nothing is served at this address yet, so the fetch fails, and the callback must run all the
  // same.
  Finish(asset.UpdateConfig([&] { ++calls; }));
  server.Serve("/sheet", {"id\na\n"});
  Finish(asset.UpdateConfig([&] { ++calls; }));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(asset.LevelCount(), 1);
}

TEST_F(ContentTables, DownloadedLevelsMayBePlainOrUnderTheConfiguredKey) {
  const std::string xml = "<?xml version=\"1.0\"?><mxfile/>";
  *LevelConfigAsset::ENCRYPT_KEY = "other#1";
  // Plain XML passes through unchanged, and what is neither XML nor encrypted under the current
  // key gives an empty text.
  EXPECT_EQ(LevelConfigAsset::ReadDownloadedLevel(xml), xml);
  EXPECT_EQ(LevelConfigAsset::ReadDownloadedLevel(Encryption::Encrypt(xml, "other#1")), xml);
  EXPECT_EQ(LevelConfigAsset::ReadDownloadedLevel(kPortal), "");
}

}  // namespace
}  // namespace pinfall
