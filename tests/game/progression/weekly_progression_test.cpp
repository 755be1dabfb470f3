/*
 * Drives the weekly ladder through tables of steps, a movable clock and restarts, comparing the
 * saved state in memory and on disk. Tests mostly start with Begin, then add points: these fill
 * the current step, spill over into the next and leave an uncollected reward behind for each
 * finished step. Collect later pays such a reward to the player. The end of the week has its own
 * preference key, and passing it while the game runs replaces the ladder.
 */
#include "game/data/profile_test.h"
#include "game/progression/weekly_progression_service.h"

namespace pinfall {
namespace {

using namespace std::chrono;

const std::string kHeader = "level\trequire\treward\tquantity\n";
// The padded name, the blank lines and the single \r\n ending must still parse to three steps of
// 10 points each.
const std::string kLadder = kHeader + "1\t10\t Ticket \t3\n\n2\t10\tBOMB\t2\r\n3\t10\tUNDO\t1\n\n";
// A level has two stages and indexes start at 0, so level 15 begins at 2 * (15 - 1) = 28, and
// index 27 still belongs to level 14.
constexpr int kFirstStageOfLevel15 = 28;

class WeeklyEvent : public ProfileTest {
 protected:
  WeeklyEvent() { Preferences::SetInt("CurrentLevel", kFirstStageOfLevel15); }

  static WeeklyProgressionService& Weekly() { return WeeklyProgressionService::Instance(); }
  static ProgressionSavedData& Saved() { return *Weekly().GetProgressionSavedData(); }
  static std::pair<int, int> StepAndPoints() {
    return {Saved().progressionData.level, Saved().progressionData.current};
  }
  static LocalTime January(int day, milliseconds time = {}) { return local_days(2026y / 1 / day) + time; }
  static void SetClock(LocalTime now) { Calendar::SetNow(Calendar::ToUtc(now)); }

  // The table goes in before Init, so that Init can bring a saved step in line with it.
  static void Begin(const std::string& table = kLadder) {
    Weekly().Config().ApplyConfig(table);
    Weekly().Init(false);
  }

  Tracked listener;
};

TEST_F(WeeklyEvent, ASurplusCarriesThroughSeveralSteps) {
  Begin();
  int changes = 0;
  Weekly().OnProgressionChanged.Add(&listener, [&] { ++changes; });
  EXPECT_EQ(Weekly().AddProgress(0), 0);
  EXPECT_EQ(Weekly().AddProgress(25), 25);

  // The 25 points split into 10 + 10 + 5 over three steps, and the listener hears three changes in
  // all.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(Weekly().RecentCollected(), 25);
  EXPECT_EQ(Weekly().GetTotalRequireAt(2), 20);
  EXPECT_EQ(ProfileOnDisk()["progressionSavedData"].Dump(), Json::Parse(R"({
    "remain": 5, "prevTotal": 40, "total": 45,
    "progressionData": {"name": "", "level": 3, "require": 10,
                        "rewards": [{"type": "booster", "value": "UNDO"}], "current": 5, "previous": 0},
    "collectedRewards": [
      {"type": "ticket", "value": "ticket", "level": 1, "isCollected": false, "quantity": 3},
      {"type": "booster", "value": "BOMB", "level": 2, "isCollected": false, "quantity": 2}],
    "segments": [{"start": 0, "end": 10, "total": 10, "level": 2}]})")
                                                                .Dump());
}

TEST_F(WeeklyEvent, AFinishedLadderTakesNoMorePointsEvenAfterARestart) {
  Begin();
  Weekly().AddProgress(1000);
  EXPECT_EQ(Weekly().AddProgress(1), 0);
  Restart();
  Begin();
  EXPECT_TRUE(Weekly().IsFinish());
  EXPECT_EQ(Weekly().AddProgress(1), 0);
  // Step 4 is one past the last and marks the finished ladder. It takes 30 points to get there,
  // and the other 970 are dropped rather than kept as current points.
  EXPECT_EQ(StepAndPoints(), std::pair(4, 0));
  EXPECT_EQ(Saved().collectedRewards.size(), 3u);
}

TEST_F(WeeklyEvent, AnEmptyLadderTakesNoPoints) {
  // The steps are cleared by hand because ApplyConfig keeps the old ones when a table has no rows.
  Weekly().Config().progressions.clear();
  Weekly().Init(false);
  EXPECT_EQ(Weekly().AddProgress(5), 0);
  EXPECT_EQ(Weekly().MaxLevel(), 0);
  EXPECT_EQ(Saved().total, 0);
}

TEST_F(WeeklyEvent, AnEditedTableReachesTheSavedStepAndKeepsItsPoints) {
  Begin();
  Weekly().AddProgress(4);
  Restart();
  Begin(kHeader + "1\t50\tHAMMER\t1\n");
  EXPECT_EQ(StepAndPoints(), std::pair(1, 4));
  EXPECT_EQ(Saved().progressionData.require, 50);
  EXPECT_TRUE(Saved().progressionData.HasRewardValue("hammer"));
}

TEST_F(WeeklyEvent, CatchingUpRecordsTheRewardsOfEarlierSteps) {
  Begin();
  Weekly().AddProgress(20);
  Weekly().CollectAtLevel(1);
  // Twenty points finish steps 1 and 2, so this drops the record of step 2. Init(true) must put it
  // back as claimable, without reopening step 1, which was collected, or recording step 3, which
  // was not reached.
  Saved().collectedRewards.pop_back();
  Weekly().Init(true);
  EXPECT_FALSE(Weekly().IsClaimableRewardAtLevel(1));
  EXPECT_TRUE(Weekly().IsClaimableRewardAtLevel(2));
  EXPECT_FALSE(Weekly().IsClaimableRewardAtLevel(3));
}

TEST_F(WeeklyEvent, EveryKindOfRewardIsGrantedExactlyOnce) {
  Begin();
  Weekly().AddProgress(30);
  ASSERT_TRUE(Weekly().HasReward());
  Player().OnTicketChanged.Add(&listener, [this](int) {
    // The reward is already marked as collected on disk when the tickets change, so a kill at this
    // moment cannot lead to a second payment.
    EXPECT_TRUE(
        ProfileOnDisk()["progressionSavedData"]["collectedRewards"].AsArray()[0]["isCollected"].AsBool());
  });

  // The loop runs over copies that still say uncollected at the second Collect, so the service has
  // to go by its own saved record and not by the argument.
  for (const RewardData& copy : std::vector(Saved().collectedRewards)) {
    Weekly().Collect(copy);
    Weekly().Collect(copy);
  }
  EXPECT_EQ(Player().Ticket(), 3);
  EXPECT_EQ(Player().GetEquippedBoosterAmount("BOMB"), 2);
  EXPECT_EQ(Player().BoosterUndo(), 1);
  EXPECT_TRUE(Weekly().IsCollected("booster", "BOMB"));
  EXPECT_FALSE(Weekly().HasReward());
}

TEST_F(WeeklyEvent, AWeekEndsOnTheComingMonday) {
  // 5 January 2026 is a Monday, and even its first instant belongs to the week that ends on the
  // 12th. The unreadable stored date forces the end to be worked out anew.
  for (const LocalTime now : {January(5), January(5, 9h), January(7), January(11, 23h + 59min)}) {
    Preferences::SetString("WEEKLYPROGRESSION_END_EVENT", "no date");
    Restart();
    SetClock(now);
    Begin();
    EXPECT_EQ(PreferencesOnDisk()["WEEKLYPROGRESSION_END_EVENT"].AsString(), "01/12/2026 00:00:00");
  }
}

TEST_F(WeeklyEvent, MondayStartsANewLadderWhileTheGameRuns) {
  Begin();
  Weekly().AddProgress(30);
  Weekly().SetHasNewEvent(false);
  std::vector<std::pair<int, int>> seen;
  Weekly().OnEventEnd.Add(&listener, [&] { seen.push_back(StepAndPoints()); });
  Weekly().OnEventStart.Add(&listener, [&] { seen.push_back(StepAndPoints()); });

  SetClock(January(12) - 2s);
  RunFor(1.5f);
  EXPECT_TRUE(seen.empty());
  RunFor(3);
  // The end is announced while the finished ladder is still in place, the start once it has been
  // reset. Midnight lies 2 s ahead, so the first 1.5 s bring neither.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{4, 0}, {1, 0}}));
  EXPECT_EQ(Weekly().EndOfEvent(), January(19));
  EXPECT_TRUE(Weekly().HasNewEvent());
  EXPECT_FALSE(Weekly().HasReward());
  EXPECT_EQ(Weekly().AddProgress(4), 4);
}

TEST_F(WeeklyEvent, SleepsBelowLevel15) {
  Preferences::SetInt("CurrentLevel", kFirstStageOfLevel15 - 1);
  Begin();
  EXPECT_EQ(Weekly().AddProgress(5), 0);
  SetClock(January(13));
  RunFor(2);
  // The clock has passed the 12th, yet a sleeping event does not move on to the 19th.
  EXPECT_EQ(Weekly().EndOfEvent(), January(12));
}

TEST_F(WeeklyEvent, AnUnusableTableLeavesTheStepsInForce) {
  Begin();
  // One bad row rejects the whole table: in the fourth text step 1 is usable, but step 2 requires
  // 0 points.
  for (const std::string& text :
       {std::string(), kHeader, kHeader + "\n\n", kHeader + "1\t5\tUNDO\t1\n2\t0\tUNDO\t1\n",
        kHeader + "1\tfew\tUNDO\t1\n", std::string("level\trequire\n1\t5\n")}) {
    Weekly().Config().ApplyConfig(text);
    EXPECT_EQ(Weekly().Config().Count(), 3) << text;
  }
}

TEST_F(WeeklyEvent, DesignersMoveStepsThroughTheClipboard) {
  WeeklyProgressionConfig table;
  Clipboard::SetText(R"([{"level": 1, "require": 8, "rewards": [{"type": "booster", "value": "UNDO"}]}])");
  table.FromClipboardJson();
  EXPECT_TRUE(table.IsInProgression("undo"));

  // Text that does not parse leaves the table as it was, so the step requiring 8 is still there to
  // be copied out.
  Clipboard::SetText("[{");
  table.FromClipboardJson();
  const std::string copied = table.ToJson();
  EXPECT_EQ(Clipboard::Text(), copied);
  EXPECT_EQ(Json::Parse(copied)["progressions"].AsArray().at(0)["require"].AsInt(), 8);
}

}  // namespace
}  // namespace pinfall
