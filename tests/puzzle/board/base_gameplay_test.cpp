/*
 * Raises the board's mechanic events by hand and checks their two effects: taps stay blocked while
 * a mechanic is running, and each bomb that begins drops an object. The controller keeps a count
 * for each mechanic, so begins and ends have to balance.
 */
#include <set>

#include "puzzle/board_test.h"
#include "puzzle/mechanics/bomb_drop.h"

namespace pinfall {
namespace {

using GateTest = BoardTest;

TEST_F(GateTest, TapsWaitForEveryMechanicThatBeganAndAnUnmatchedEndBlocksNothing) {
  const auto raise = [](auto& event, Mechanic mechanic) { event->Raise(mechanic); };
  raise(BaseGameplay::MechanicBegin, Mechanic::LightningStrike);
  raise(BaseGameplay::MechanicBegin, Mechanic::LightningStrike);
  // Two begins and one end leave one strike running, so the board must stay shut.
  raise(BaseGameplay::MechanicEnd, Mechanic::LightningStrike);
  EXPECT_FALSE(controller->Interacable);
  EXPECT_TRUE(controller->WaitforMechanic());
  raise(BaseGameplay::MechanicEnd, Mechanic::LightningStrike);
  EXPECT_TRUE(controller->Interacable);

  raise(BaseGameplay::MechanicEnd, Mechanic::Bomb);
  // The unmatched end takes the count to -1, and only a count above zero may block.
  EXPECT_EQ(controller->Running(Mechanic::Bomb), -1);
  EXPECT_TRUE(controller->Interacable);
  EXPECT_FALSE(controller->WaitforMechanic());
}

TEST_F(GateTest, EachBombThatBeginsDropsOneTenAboveTheControllerAtAWholeOffset) {
  constexpr int kBombs = 40;
  controller->Object().SetPosition({1, 2});
  for (int i = 0; i < kBombs; ++i) BaseGameplay::MechanicBegin->Raise(Mechanic::Bomb);
  EXPECT_TRUE(All<BombDrop>().empty()) << "they fall at the end of the frame";
  Step();

  std::set<float> offsets;
  for (const BombDrop* bomb : All<BombDrop>()) {
    const Vec2 place = bomb->Object().Position();
    // The controller stands at (1, 2), so ten above it is 12, and taking 1 from x gives the
    // offset.
    EXPECT_EQ(place.y, 12);
    offsets.insert(place.x - 1);
  }
  EXPECT_EQ(All<BombDrop>().size(), static_cast<std::size_t>(kBombs));
  // Forty drops are enough to bring up all six offsets. The range is lopsided: -3 belongs to it
  // and 3 does not.
  EXPECT_EQ(offsets, (std::set<float>{-3, -2, -1, 0, 1, 2}));
}

}  // namespace
}  // namespace pinfall
