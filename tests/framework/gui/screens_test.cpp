/*
 * Opens and closes screens through the Gui functions, the manager and the handlers, and checks the
 * order of calls, the status and the panel's pose. AddScreen registers a handler whose template
 * builds a View with one panel; the handler's index in the manager's list is the id that Gui
 * takes. Views append to one shared string, and Calls returns and empties it. Transitions need
 * time to pass, so tests use Finish to outlast one, while direct screens complete within the call.
 */
#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "framework/gui/gui_animation.h"
#include "framework/gui/gui_manager_base.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

// Away from zero, so that a panel put back to zero instead of to its own place is noticed.
constexpr Vec2 kRest{10, 20};
constexpr float kTransitionTime = 0.5f;

// Writes down each call, and runs the close callback that it was shown with.
class View : public GUIBase {
 public:
  explicit View(std::string& calls) : calls(calls) {}

  Action onShow;

  bool Show(const GUIParameters& parameter) override {
    calls += "show ";
    // A parameter that holds no Action clears the callback of the previous showing.
    onClose = ParameterAs<Action>(parameter).value_or(nullptr);
    const bool isShown = GUIBase::Show(parameter);
    // Runs after the base has handled the show, so that a test can hide the screen again from
    // inside Show.
    if (onShow) onShow();
    return isShown;
  }
  void Hide(const GUIParameters& parameter) override {
    calls += "hide ";
    GUIBase::Hide(parameter);
    // Emptied before the call, because the callback may show this view again and store a new
    // callback; this also keeps it from running twice.
    if (const Action close = std::exchange(onClose, nullptr)) close();
  }
  void OnBeginShowing() override { calls += "(in "; }
  void OnEndShowing() override { calls += "in) "; }
  void OnBeginHidding() override { calls += "(out "; }
  void OnEndHidding() override { calls += "out) "; }
  void OnBackKeyAndroid() override { calls += "back:" + handler->guiName + ' '; }

 private:
  std::string& calls;
  Action onClose;
};

class ScreensTest : public EngineTest {
 protected:
  // The order is also used as the handler's name, so the back key test can tell which screen
  // answered.
  GUIHandlerBase& AddScreen(GUIAnimShowHide kind = GUIAnimShowHide::Direct, int order = 0) {
    auto& handler = manager.Object().AddChild("Handler").Add<GUIHandlerBase>();
    handler.guiTemplateObj = {"View", [this, order](SceneObject& root) {
                                AddCanvas(root, order);
                                root.Add<View>(calls).animController = root.Add<Animator>();
                                AddRect(root, "Panel", {.at = kRest});
                              }};
    handler.guiName = std::to_string(order);
    if (kind != GUIAnimShowHide::Direct) handler.guiAnimType = GUIAnimationType::Scripting;
    handler.showAnim = handler.hideAnim = kind;
    // The curve is flat at 0.5, so a scripted transition holds its halfway pose for its whole
    // length and can be compared exactly at any moment.
    handler.showCurve = handler.hideCurve = Curve::FromTo(0.5f, 0.5f, kTransitionTime);
    manager.listHandler.push_back(handler);
    return handler;
  }

  // The panel's position, angles and scale.
  using Pose = std::tuple<Vec2, Vec3, Vec2>;
  static Pose PoseOf(const GUIHandlerBase& screen) {
    const SceneObject& panel = screen.guiObject->Child(0);
    return {panel.LocalPosition(), panel.LocalAngles(), panel.LocalScale()};
  }
  static constexpr Pose kAtRest{kRest, {}, {1, 1}};

  // The extra 0.15 s keeps the last frame of a transition from falling outside the wait.
  void Finish() { RunFor(kTransitionTime + 0.15f); }
  std::string Calls() { return std::exchange(calls, {}); }

  GUIManagerBase& manager = SceneObject::Create("Manager").Add<GUIManagerBase>();
  std::string calls;
};

TEST_F(ScreensTest, OpensAndClosesByIdAndReusesTheView) {
  GUIHandlerBase& screen = AddScreen();
  // An empty slot with id 1. The ids below are before the list, on the empty slot and past the
  // end, and none of them may do anything.
  manager.listHandler.emplace_back();
  for (const int unknown : {-1, 1, 2}) Gui::Show(unknown);
  Gui::Hide(0);
  EXPECT_EQ(Calls(), "");

  int closed = 0;
  Gui::Show(0, {Action([&] { ++closed; })});
  // Showing an open screen again is ignored: "show " is noted once, and the first close callback
  // stays in place.
  Gui::Show(0);
  EXPECT_TRUE(Gui::IsShowed(0));
  EXPECT_EQ(Calls(), "show (in in) ");
  const Handle view = manager.GetGUI<View>(0);
  EXPECT_EQ(view->Object().Parent()->name, "GUIRoot");

  Gui::CloseAll();
  EXPECT_EQ(Calls(), "(out out) hide ");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(view->Object().IsActive());

  Gui::Show(0);
  // The closed view was deactivated, not destroyed, and is used again.
  EXPECT_EQ(screen.gui, view.Get());
  view->Hide({});
  // When the view hides itself, "hide " comes before the transition; when the manager closes it,
  // after. Either way it is noted once.
  EXPECT_EQ(Calls(), "show (in in) hide (out out) ");
  EXPECT_EQ(screen.status, GUIStatus::Hidden);
}

TEST_F(ScreensTest, EachScriptedKindMovesThePanelAndPutsItBack) {
  using enum GUIAnimShowHide;
  // Half of each full displacement: 540 sideways or 960 up from the rest position, 45 of 90
  // degrees, and half the scale.
  const std::pair<GUIAnimShowHide, Pose> halfway[] = {
      {MoveHorizontal, {{550, 20}, {}, {1, 1}}}, {MoveVertical, {{10, 980}, {}, {1, 1}}},
      {RotateX, {kRest, {45, 0, 0}, {1, 1}}},    {RotateY, {kRest, {0, 45, 0}, {1, 1}}},
      {RotateZ, {kRest, {0, 0, 45}, {1, 1}}},    {Zoom, {kRest, {}, {0.5f, 0.5f}}},
  };
  for (const auto& [kind, pose] : halfway) {
    SCOPED_TRACE(static_cast<int>(kind));
    GUIHandlerBase& screen = AddScreen(kind);
    screen.Show({});
    RunFor(kTransitionTime - 0.05f);
    EXPECT_EQ(screen.status, GUIStatus::Showing);
    EXPECT_EQ(PoseOf(screen), pose);
    RunFor(0.15f);
    EXPECT_EQ(screen.status, GUIStatus::Showed);
    EXPECT_EQ(PoseOf(screen), kAtRest);

    screen.Hide({});
    // Hiding puts the panel into its transition pose within the call, before any frame.
    EXPECT_EQ(PoseOf(screen), pose);
    Finish();
    EXPECT_EQ(Calls(), "show (in in) (out out) hide ");
  }
}

TEST_F(ScreensTest, AClipTransitionLastsAsLongAsItsClip) {
  GUIHandlerBase& screen = AddScreen();
  screen.guiAnimType = GUIAnimationType::AnimationClip;
  // The pose writes the clip time as the scale, so the scale tells how far the clip has run. It
  // lasts 1 s, not the 0.5 s of the curves.
  screen.showAnimClip = {1, [](SceneObject& root, float time) { root.Child(0).SetLocalScale(time); }};
  screen.Show({});
  RunFor(0.5f);
  EXPECT_EQ(screen.status, GUIStatus::Showing);
  EXPECT_NEAR(std::get<2>(PoseOf(screen)).x, 0.5f, 0.05f);
  RunFor(0.55f);
  EXPECT_EQ(screen.status, GUIStatus::Showed);
  screen.Hide({});
  // No hide clip was set, so hiding completes at once.
  EXPECT_EQ(screen.status, GUIStatus::Hidden);
}

TEST_F(ScreensTest, ADirectKindOrACurveWithoutTwoKeysCompletesAtOnce) {
  GUIHandlerBase& direct = AddScreen();
  direct.guiAnimType = GUIAnimationType::Scripting;
  GUIHandlerBase& keyless = AddScreen(GUIAnimShowHide::Zoom, 1);
  // With no key or a single one, a curve spans no time, so there is nothing to wait for.
  keyless.showCurve = {};
  keyless.hideCurve = {{{1, 0}}};
  for (GUIHandlerBase* screen : {&direct, &keyless}) {
    screen->Show({});
    screen->Hide({});
    EXPECT_EQ(Calls(), "show (in in) (out out) hide ");
    EXPECT_EQ(screen->status, GUIStatus::Hidden);
  }
}

TEST_F(ScreensTest, ReversesInMidTransitionAndLeavesNothingDisplaced) {
  GUIHandlerBase& screen = AddScreen(GUIAnimShowHide::Zoom);
  screen.hideAnim = GUIAnimShowHide::MoveVertical;
  Gui::Show(0);
  RunFor(0.2f);
  Gui::CloseAll();
  RunFor(0.4f);
  // The hide started at 0.2 s and runs its own 0.5 s, so it is still under way 0.4 s later.
  EXPECT_EQ(screen.status, GUIStatus::Hiding);
  Gui::Show(0);
  Finish();
  // Interrupted transitions note their beginning but no end, and the close callback's "hide "
  // never comes. Traces of both the zoom and the vertical move must be gone afterwards.
  EXPECT_EQ(Calls(), "show (in (out show (in in) ");
  EXPECT_EQ(PoseOf(screen), kAtRest);
}

TEST_F(ScreensTest, ADestroyedViewIsMadeAgainUnlessAShowComesFirst) {
  GUIHandlerBase& screen = AddScreen();
  screen.hideAction = GUIHideAction::Destroy;
  screen.Show({});
  const Handle first = screen.gui;
  screen.Hide({});
  // The view outlives the hide for a short while. A show within that time has to cancel the
  // pending destruction, which the full second below gives a chance to strike.
  RunFor(0.1f);
  screen.Show({});
  RunFor(1);
  EXPECT_TRUE(first && screen.IsShowed());

  screen.Hide({});
  RunFor(0.25f);
  EXPECT_FALSE(first);
  EXPECT_EQ(screen.status, GUIStatus::Invalid);
  // The old view is gone, so this show builds a new one, and just one View exists afterwards.
  EXPECT_TRUE(screen.Show({}));
  EXPECT_EQ(Scenes::FindAll<View>().size(), 1u);
}

TEST_F(ScreensTest, ACallbackMayReverseTheTransitionThatRunsIt) {
  GUIHandlerBase& screen = AddScreen(GUIAnimShowHide::Zoom);
  Gui::Show(0, {Action([] { Gui::Show(0); })});
  Gui::Hide(0);
  Finish();
  // The first wait covers the hide, whose close callback shows the screen again; the second covers
  // that new show.
  Finish();
  EXPECT_TRUE(screen.IsShowed() && screen.guiObject->IsActive());

  Gui::Hide(0);
  Finish();
  screen.GetGUI<View>()->onShow = [] { Gui::Hide(0); };
  Calls();
  Gui::Show(0);
  Finish();
  // There is no "(in ", because the hide from inside Show comes before the show transition begins.
  EXPECT_EQ(Calls(), "show (out out) hide ");
  EXPECT_EQ(screen.status, GUIStatus::Hidden);
}

TEST_F(ScreensTest, AViewThatFailsLeavesTheGameUsable) {
  GUIHandlerBase& broken = AddScreen();
  broken.guiTemplateObj.build = [](SceneObject&) { throw std::runtime_error("no picture"); };
  EXPECT_FALSE(broken.Show({}));
  EXPECT_TRUE(WasLogged("Error:no picture") && WasLogged("Invalid status!"));

  GUIHandlerBase& screen = AddScreen();
  screen.Show({Action([] { throw std::runtime_error("in the close callback"); })});
  // The callback throws during the hide, yet the screen must still end up hidden.
  screen.Hide({});
  EXPECT_EQ(screen.status, GUIStatus::Hidden);
  // Counts the close callback alone; the failed build is caught and logged by the handler.
  expectedExceptions = 1;
}

TEST_F(ScreensTest, TheBackKeyGoesToTheTopScreenThatTakesIt) {
  for (const int order : {5, 10, 15}) AddScreen(GUIAnimShowHide::Direct, order).Show({});
  // The topmost screen, of order 15, declines the key, so it passes to the one below.
  manager.listHandler[2]->processBackKey = false;
  const auto pressBack = [this] {
    Calls();
    Input::FeedKey(KeyCode::Escape);
    Step(2);
    return Calls();
  };
  EXPECT_EQ(pressBack(), "back:10 ");
  // Closes the others but leaves id 0 open, which is the screen of order 5.
  manager.CloseAll(0);
  EXPECT_EQ(pressBack(), "back:5 ");
}

TEST_F(ScreensTest, ElementsPlayWithTheShowAndEndWithTheHide) {
  GUIHandlerBase& screen = AddScreen(GUIAnimShowHide::Zoom);
  // Builds the view ahead of the first show, so that the test can add an element to it.
  screen.Init();
  auto& element = screen.guiObject->Child(0).AddChild("Arrow").Add<GUIAnimation>();
  element.autoPlay = true;
  element.animType = GUIAnimType::MoveVertical;
  element.moveDistance = 100;
  element.animCurve = Curve::FromTo(0, 1, 1);
  // Loops without end, so just the hide can stop it and bring the element back to its origin.
  element.playType = GUIAnimPlayType::Loop;

  screen.Show({});
  RunFor(2.5f);
  EXPECT_GT(element.Object().LocalPosition().y, 10);
  screen.Hide({});
  Finish();
  EXPECT_EQ(element.Object().LocalPosition(), Vec2{});
}

}  // namespace
}  // namespace pinfall
