/*
 * Opens three dialogs at once and taps them away one by one, with the labels gathered in a string
 * that shows the order.
 */
#include "platform/local/local_dialog.h"

#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

using LocalDialogTest = EngineTest;

TEST_F(LocalDialogTest, TheNewestIsOnTopAndADeadOwnerHearsNothing) {
  std::string pressed;
  const auto open = [&](const Tracked& owner, const std::string& label) {
    LocalDialog::Open(owner, {.buttons = {{"Close", label, [&pressed, label] { pressed += label; }}}});
  };
  const Tracked lasting;
  open(lasting, "first ");
  // This owner is a temporary that dies with the statement, so its dialog still takes a tap but
  // adds no label.
  open(Tracked(), "orphan ");
  open(lasting, "last ");
  RunFor(0.5f);

  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(Ui::ReachableControls().size(), 1u);
    Tap(Ui::ReachableControls()[0].screenPoint);
  }
  EXPECT_EQ(pressed, "last first ");
  EXPECT_TRUE(Ui::ReachableControls().empty());
}

}  // namespace
}  // namespace pinfall
