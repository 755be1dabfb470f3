/*
 * Feeds presses, drags, text and keys to a canvas and checks which controls respond. Spy buttons
 * write what reaches them into `heard`, while Ui reports the reachable controls and visible texts;
 * several tests compare the two, so that the reported list agrees with what a real press does. Fed
 * input takes effect in the next step, which is why each feed is followed by one before anything
 * is checked.
 */
#include "engine/core/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "ui_test.h"

namespace pinfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UiPointerTest = UiTest;

// Spans -100 to 100 both ways around the canvas centre, so a tap at {90, 90} hits it and one at
// {300, 0} misses.
constexpr Place kMiddle{.size = {200, 200}};

TEST_F(UiPointerTest, ThePressedPointerIsTheOneTouch) {
  EXPECT_EQ(Input::TouchCount(), 0);
  Input::FeedPointerDown({100, 200});
  Step();
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::TouchPosition(0), (Vec2{100, 200}));
  Input::FeedPointerUp();
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(UiPointerTest, AClickNeedsThePressAndTheReleaseOnTheButton) {
  Button& button = AddSpy(root, "A", kMiddle);
  // The label lies in front of the button and must not keep the press from it.
  AddText(button.Object(), "Label", "in front", {});
  Tap(At(90, 90));
  EXPECT_TRUE(Ui::IsPointerOverUi());
  // Pressed on the button and released off it: down and up, but no click. The swipe after it
  // starts off the button, which then hears nothing.
  Swipe(At(0, 0), At(300, 0));
  Swipe(At(300, 0), At(0, 0));
  Tap(At(300, 0));
  EXPECT_FALSE(Ui::IsPointerOverUi());
  EXPECT_THAT(heard, ElementsAre("A down", "A up", "A click", "A down", "A up"));
}

TEST_F(UiPointerTest, AButtonHiddenWhileHeldHearsTheReleaseAndOneDestroyedIsHarmless) {
  Button& hidden = AddSpy(root, "Hidden", kMiddle);
  // A button that hides itself while held still gets its release, so it is not left pressed, but
  // no click follows.
  hidden.onPointerDown.Add(&hidden, [&] { hidden.Object().SetActive(false); });
  Tap(At(0, 0));
  Button& doomed = AddSpy(root, "Doomed", kMiddle);
  doomed.onPointerDown.Add(&doomed, [&] { DestroyNow(doomed.Object()); });
  Tap(At(0, 0));
  EXPECT_THAT(heard, ElementsAre("Hidden down", "Hidden up", "Doomed down"));
}

TEST_F(UiPointerTest, AControlIsListedExactlyWhenAPressReachesIt) {
  // One change to the holder or button, with the result expected of a tap at the canvas centre.
  struct Case {
    const char* what;
    std::function<void(SceneObject& holder, Button& button)> change;
    // Compared both with what the spy heard and with the list of reachable controls.
    bool reached;
    // Also true where something swallows the press, such as the dimmer or a disabled button.
    bool overUi;
  };
  const Case cases[] = {
      {"under a picture", [](SceneObject& holder, Button&) { AddFill(holder, "Over", kWhite); }, true, true},
      {"transparent", [](SceneObject& holder, Button&) { holder.Add<CanvasGroup>().alpha = 0; }, true, true},
      {"under a dimmer", [](SceneObject& holder, Button&) { AddBlocker(holder, "Dimmer"); }, false, true},
      {"disabled", [](SceneObject&, Button& button) { button.interactable = false; }, false, true},
      {"in a disabled group",
       [](SceneObject& holder, Button&) { holder.Add<CanvasGroup>().interactable = false; }, false, true},
      {"in an untouchable group",
       [](SceneObject& holder, Button&) { holder.Add<CanvasGroup>().blocksPointer = false; }, false, false},
      {"scaled away", [](SceneObject& holder, Button&) { holder.SetLocalScale(0); }, false, false},
      {"clipped away",
       [](SceneObject& holder, Button& button) {
         // The mask moves 500 to the right and the button 500 back, so the button still lies under
         // the tap and just the clipping keeps it out of reach.
         SetRect(holder, {{500, 0}, {100, 100}});
         holder.Add<ClipMask>();
         button.Object().SetLocalPosition({-500, 0});
       },
       false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    SceneObject& holder = AddRect(root, "Holder");
    // The spy is added before the change runs, so a picture or dimmer that the change adds lies in
    // front of it.
    test.change(holder, AddSpy(holder, "A", kMiddle));
    heard.clear();
    Tap(At(0, 0));
    EXPECT_EQ(!heard.empty(), test.reached);
    EXPECT_EQ(!ControlNames().empty(), test.reached);
    EXPECT_EQ(Ui::IsPointerOverUi(), test.overUi);
    // Removed at once, or this holder would lie under the next case's tap.
    DestroyNow(holder);
  }
}

TEST_F(UiPointerTest, AHalfCoveredControlIsListedWithItsLabelAndAPointThatWorks) {
  AddText(AddSpy(root, "A", kMiddle).Object(), "Label", "<size=20>LV</size> 3", {});
  // Covers x from -140 to 60 and leaves a strip of the button from 60 to 100. The button's centre
  // is blocked, so the listed point has to come from that strip.
  AddBlocker(root, "Cover", kClear, {{-40, 0}, {200, 400}});
  const std::vector<ReachableControl> controls = Ui::ReachableControls();
  ASSERT_EQ(controls.size(), 1u);
  EXPECT_EQ(controls[0].label, "LV 3");
  Tap(controls[0].screenPoint);
  EXPECT_THAT(heard, testing::Contains("A click"));
}

TEST_F(UiPointerTest, CanvasesStackByLayerThenOrderAndANestedOneOnlyWhenItOverrides) {
  // Order 9 counts for nothing until overrideSorting is set; before that, the popup's 5 wins.
  Canvas& nested = AddCanvas(AddRect(root, "Nested"), 9);
  AddSpy(nested.Object(), "Nested", kMiddle);
  Canvas& popup = AddCanvas(SceneObject::Create("Popup"), 5);
  AddSpy(popup.Object(), "Popup", kMiddle);
  EXPECT_THAT(ControlNames(), ElementsAre("Popup"));
  nested.overrideSorting = true;
  EXPECT_THAT(ControlNames(), ElementsAre("Nested"));
  // The layer is compared before the order, so 5 on Overlay beats 9 on the nested canvas's layer.
  popup.sortingLayer = SortingLayer::Overlay;
  EXPECT_THAT(ControlNames(), ElementsAre("Popup"));
}

TEST_F(UiPointerTest, OnlyTextsThatCanBeReadAreListed) {
  AddText(root, "Text", "<size=9>shown</size>", {});
  // From here on, each text is unreadable for a different reason: empty, clear colour, faded
  // group, no height, off the canvas, outside a mask.
  AddText(root, "Text", "", {});
  AddText(root, "Text", "clear", {}).color.a = 0;
  AddText(root, "Text", "faded", {}).Object().Add<CanvasGroup>().alpha = 0;
  AddText(root, "Text", "flat", {}).Object().SetLocalScale({1, 0});
  AddText(root, "Text", "off screen", {}, {{2000, 0}, {100, 100}});
  SceneObject& window = AddRect(root, "Window", kMiddle);
  window.Add<ClipMask>();
  AddText(window, "Text", "clipped", {}, {{0, 300}, {100, 100}});
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("shown"));
}

TEST_F(UiPointerTest, AGroupKeepsOneToggleOnAndTellsTheOldOneFirst) {
  auto& group = root.Add<ToggleGroup>();
  for (const std::string name : {"L", "R"}) {
    auto& toggle =
        AddFill(root, name, kWhite, {{name == "L" ? -200.0f : 200.0f, 0}, {100, 100}}).Object().Add<Toggle>();
    // The name is captured by value, because the loop variable is gone when a tap runs the
    // handler.
    toggle.onValueChanged.Add(&toggle, [=, this](bool on) { heard.push_back(name + (on ? " on" : " off")); });
    group.Add(toggle);
  }
  // Taps L, R and R again. The second tap turns L off before R goes on; the third finds R already
  // on and reports nothing.
  for (const float x : {-200.0f, 200.0f, 200.0f}) Tap(At(x, 0));
  EXPECT_THAT(heard, ElementsAre("L on", "L off", "R on"));
}

TEST_F(UiPointerTest, ASliderFollowsThePointerAndStopsAtItsEnds) {
  auto& slider = AddFill(root, "Slider", kWhite, {.size = {400, 50}}).Object().Add<Slider>();
  slider.SetRange(10, 20);
  Tap(At(-100, 0));
  // The slider spans -200 to 200, so -100 is a quarter of the way: 10 + 0.25 * 10 = 12.5.
  EXPECT_NEAR(slider.Value(), 12.5f, 0.001f);
  // The drag leaves the slider sideways and upwards; it still follows, and the value stops at 20.
  Swipe(At(0, 0), At(500, 300));
  EXPECT_EQ(slider.Value(), 20);
}

TEST_F(UiPointerTest, AnInputTakesWholeCharactersOnlyWhileItHasTheKeyboard) {
  TextInput& input = AddTextInput(root, "Code", "ui/input_field", "hint", {}, {.size = {400, 90}});
  input.masked = true;
  input.maxLength = 3;
  input.onEndEdit.Add(&input, [this](const std::string& value) { heard.push_back(value); });
  // Fed before the input has focus, so it is dropped rather than kept for later.
  Input::FeedText("lost");
  Step();
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("hint"));

  Tap(At(0, 0));
  // The line break is left out and the limit of three characters stops x, leaving "aüé". Backspace
  // then takes é as a whole, though it is more than one byte in UTF-8.
  Input::FeedText("a\nüéx");
  Input::FeedKey(KeyCode::Backspace);
  Step();
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("••"));
  EXPECT_THAT(heard, IsEmpty());

  Tap(At(0, 500));
  // Listeners get the real text at the end of the edit, not the dots on the screen.
  EXPECT_THAT(heard, ElementsAre("aü"));
  EXPECT_FALSE(input.IsFocused());
}

}  // namespace
}  // namespace pinfall
