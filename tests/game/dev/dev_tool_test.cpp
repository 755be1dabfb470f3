/*
 * Reads developer switches back from the preferences, checking which stored values count as set
 * and that a changed flag reaches the disk at once.
 */
#include "game/dev/dev_tool.h"

#include "game/data/profile_test.h"
#include "game/dev/gameplay_dev_tool.h"

namespace pinfall {
namespace {

using DeveloperSwitches = ProfileTest;

TEST_F(DeveloperSwitches, OnlyOneMeansOnAndAChangeIsOnDiskAtOnce) {
  Preferences::SetInt("gm_debug_mode", 2);
  EXPECT_FALSE(DevTool::DebugMode());
  DevTool::SetDebugMode(true);
  EXPECT_EQ(PreferencesOnDisk()["gm_debug_mode"].AsInt(), 1);
}

TEST_F(DeveloperSwitches, ATouchSizeOfZeroIsNoOverride) {
  EXPECT_EQ(GameplayDevTool::TouchSize(), 0.1f);
  GameplayDevTool::SetTouchSize(0);
  GameplayDevTool::SetBoltTouchColliderSize(1.5f);
  Restart();
  // The stored 0 reads as no size at all, which differs from the 0.1 given while nothing was
  // stored.
  EXPECT_EQ(GameplayDevTool::TouchSize(), std::nullopt);
  EXPECT_EQ(GameplayDevTool::BoltTouchColliderSize(), 1.5f);
  EXPECT_EQ(GameplayDevTool::HoleTouchColliderSize(), 0.7f);
}

}  // namespace
}  // namespace pinfall
