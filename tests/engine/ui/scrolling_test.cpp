/*
 * Drags, flings and jumps through scrolling views and checks the offset, the page or the rows that
 * result. Swipe's rest decides the kind of gesture: with the default 30 frames the pointer has
 * stopped before release, and with 0 it lets go while moving, which makes a fling. RunFor then
 * gives the view time to coast, spring back or settle.
 */
#include "engine/ui/log_viewer.h"
#include "engine/ui/page_strip.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "ui_test.h"

namespace pinfall {
namespace {

using testing::Contains;
using testing::ElementsAre;

class UiScrollingTest : public UiTest {
 protected:
  static constexpr Place kView{.size = {600, 1000}};

  // Content of 3000 in a view of 1000 leaves offsets from 0 to 2000.
  ScrollView& AddLongView() {
    ScrollView& view = AddScrollView(root, "View", Flow::Down, kView);
    view.SetContentLength(3000);
    return view;
  }
};

TEST_F(UiScrollingTest, ADragTakesThePressFromAButtonButNotFromASlider) {
  ScrollView& view = AddLongView();
  AddSpy(view.content->Object(), "A", {{0, -500}, {400, 400}, Anchor::kTop});
  // Ten units are too few to count as a drag, so the button gets its click. The swipe of 100 below
  // goes to the view, and the button hears up without a click.
  Swipe(At(0, 0), At(0, 10));
  EXPECT_EQ(view.Offset(), 0);
  Swipe(At(0, 0), At(0, 100));
  EXPECT_NEAR(view.Offset(), 100, 1);
  EXPECT_THAT(heard, ElementsAre("A down", "A up", "A click", "A down", "A up"));

  AddFill(view.content->Object(), "Slider", kWhite).Object().Add<Slider>();
  // The slider keeps the drag for itself, so the offset stays at the earlier 100.
  Swipe(At(0, 0), At(0, 300));
  EXPECT_NEAR(view.Offset(), 100, 1);
}

TEST_F(UiScrollingTest, AFlingCoastsAndAStretchedEndSpringsBack) {
  ScrollView& view = AddLongView();
  Swipe(At(0, 0), At(0, -400));
  // Past the end the content moves less than the pointer: 400 units of drag stretch it by under
  // 300.
  EXPECT_LT(view.Offset(), -50);
  EXPECT_GT(view.Offset(), -300);
  RunFor(1);
  EXPECT_EQ(view.Offset(), 0);
  EXPECT_EQ(view.NormalizedPosition(), 1);

  Swipe(At(0, 0), At(0, 200), 0);
  RunFor(3);
  EXPECT_GT(view.Offset(), 500);

  Swipe(At(0, -400), At(0, 400), 0);
  RunFor(3);
  EXPECT_EQ(view.Offset(), 2000);
  Input::FeedWheel(1);
  Step();
  EXPECT_LT(view.Offset(), 2000);
}

TEST_F(UiScrollingTest, AStripRestsOnAPageAndSaysWhich) {
  auto& strip = AddScrollView<PageStrip>(root, "Strip", Flow::Right, kView);
  for (const char* name : {"0", "1", "2"}) AddSpy(strip.content->Object(), name, kFillParent);
  std::vector<int> centred;
  strip.onPageCentered.Add(&strip, [&](int page, int) { centred.push_back(page); });
  // Beyond the three pages, so the strip starts on the last one.
  strip.startingPage = 7;
  strip.Setup();
  EXPECT_THAT(ControlNames(), ElementsAre("2"));

  // A slow drag of 200 is less than half of the 600 wide page and falls back. The same drag
  // released while moving turns the page.
  Swipe(At(0, 0), At(200, 0));
  RunFor(1);
  EXPECT_THAT(ControlNames(), ElementsAre("2"));
  Swipe(At(0, 0), At(200, 0), 0);
  RunFor(1);
  EXPECT_THAT(ControlNames(), ElementsAre("1"));

  strip.draggable = false;
  Swipe(At(-250, 0), At(250, 0));
  // Neither Setup nor falling back to the same page is reported.
  EXPECT_THAT(centred, ElementsAre(1));
}

TEST_F(UiScrollingTest, ALongListKeepsCellsOnlyForTheRowsInView) {
  const Template row{"Row", [](SceneObject& cell) { SetRect(cell, {.size = {600, 100}}); }};
  for (const Flow flow : {Flow::Down, Flow::Up}) {
    auto& list = AddScrollView<RecyclingList>(root, "List", flow, kView);
    list.cellSize = [](int) { return 100.0f; };
    list.cellForRow = [&](int index) {
      SceneObject& cell = list.TakeCell(row);
      cell.name = std::to_string(index);
      return &cell;
    };
    list.Reload(5000);
    list.JumpTo(2000, 350);

    EXPECT_EQ(list.CellAt(0), nullptr);
    ASSERT_NE(list.CellAt(2000), nullptr);
    EXPECT_EQ(list.CellAt(2000)->name, "2000");
    // The row starts 350 into the view, so its middle is at 400, 100 short of the view's centre;
    // that is 1 in world units, upwards or downwards by flow.
    EXPECT_NEAR(list.CellAt(2000)->Position().y, flow == Flow::Down ? 1 : -1, 0.01f);
    // Rows begin at -50, 50 and so on up to 950: ten rows' height touches eleven rows.
    EXPECT_EQ(list.content->Object().ChildCount(), 11u);

    list.Reload(2);
    // Two cells and the content's own rect.
    EXPECT_EQ(list.content->Object().GetAllInChildren<UiRect>().size(), 3u);
    DestroyNow(list.Object());
  }
}

TEST_F(UiScrollingTest, TheLogViewerFollowsTheNewestLine) {
  Instantiate(LogViewerTemplate()).Require<LogViewer>().Show();
  for (int line = 0; line < 100; ++line) Log::Info("line {}", line);
  Step();
  EXPECT_THAT(Ui::VisibleTexts(), Contains("line 99"));
  EXPECT_THAT(Ui::VisibleTexts(), testing::Not(Contains("line 0")));
}

}  // namespace
}  // namespace pinfall
