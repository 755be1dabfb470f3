/*
 * Shows a rewarded test ad over a routine that sleeps on game time, and checks that the game clock
 * stands still until the ad is closed while the real clock runs on.
 */
#include "platform/local/test_ad.h"

#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

using TestAdTest = EngineTest;

// A routine that waits on game time, as the level's clock and the board do.
class Sleeper : public Component {
 public:
  void Start() override { StartRoutine(ISleep()); }
  bool isAwake = false;

 private:
  Routine ISleep() {
    co_await Seconds(2);
    isAwake = true;
  }
};

TEST_F(TestAdTest, HoldsGameTimeWhileItIsUpAndCountsDownInRealTime) {
  const Sleeper& sleeper =
      Instantiate({"Sleeper", [](SceneObject& root) { root.Add<Sleeper>(); }}).Require<Sleeper>();
  std::optional<bool> watched;
  const Tracked owner;
  TestAd::Show(owner, {.format = "Rewarded video", .isRewarded = true, .onClosed = [&](bool done) {
                         watched = done;
                       }});
  const double gameStart = Time::Now();
  const double realStart = Time::RealNow();
  // Eight seconds would wake the two-second sleeper four times over if game time were running.
  RunFor(8);
  EXPECT_EQ(Time::Now(), gameStart);
  EXPECT_NEAR(Time::RealNow() - realStart, 8, 0.05);
  EXPECT_FALSE(sleeper.isAwake);

  ASSERT_EQ(Ui::ReachableControls().size(), 2u);
  // The second control closes the ad, and by now the callback must report it as watched.
  Tap(Ui::ReachableControls()[1].screenPoint);
  EXPECT_EQ(watched, true);
  RunFor(1);
  EXPECT_NEAR(Time::Now() - gameStart, 1, 0.05);
  // Together with the second before, this makes 2.1 s of game time, just past the sleeper's two.
  RunFor(1.1f);
  EXPECT_TRUE(sleeper.isAwake);
}

}  // namespace
}  // namespace pinfall
