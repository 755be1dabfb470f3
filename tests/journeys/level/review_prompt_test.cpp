#include "playing/level_test.h"

namespace pinfall {
namespace {

// The stages of level 5, where the review is asked for by default.
constexpr int kFirstStage = 8;

class ReviewPrompt : public LevelTest {
 protected:
  ReviewPrompt() { ServeStages(); }

  // Wins the level's two stages; true when the review was asked for after the second.
  bool WinTheLevel() {
    StartAtStage(kFirstStage);
    WinStage();
    AwaitStage(kFirstStage + 1);
    WinStage();
    CloseAdIfShown();
    const bool asked = RunUntil([] { return Shows("Test review, nothing is sent"); }, 4);
    LeaveWinPanel();
    return asked;
  }
};

TEST_F(ReviewPrompt, TheReviewIsAskedForOnceAtItsLevel) {
  EXPECT_TRUE(WinTheLevel());
  EXPECT_FALSE(WinTheLevel());
}

}  // namespace
}  // namespace pinfall
