/*
 * Checks rules shared by the screens: the handler list is complete and matches its views, the top
 * popup alone takes input, and buttons and close buttons stay usable. Popups are opened by id
 * through the fixture, and Settle lets an opening or closing finish before the next check.
 */
#include "engine/core/input.h"
#include "engine/core/strings.h"
#include "game/screens/system_screen_data.h"
#include "screen_test.h"
#include "screens/kit/kit.h"

namespace pinfall {
namespace {

using ScreenRegistryTest = ScreenTest;

TEST_F(ScreenRegistryTest, EveryIdHasAHandlerNamedAfterItsView) {
  ASSERT_EQ(std::ssize(manager.listHandler), GUIName::kCount);
  for (const Handle<GUIHandlerBase>& entry : manager.listHandler) {
    ASSERT_TRUE(entry);
    GUIHandlerBase& handler = *entry;
    // Entries without a template have no view to compare, so they are passed over.
    if (!handler.guiTemplateObj) continue;
    ASSERT_TRUE(handler.Init()) << handler.guiName;
    const GUIBase& view = *handler.gui;
    // The view is held by reference, so typeid gives its real class and not GUIBase.
    EXPECT_EQ(ShortTypeName(typeid(view)) + "Handler", ShortTypeName(typeid(handler)));
  }
}

TEST_F(ScreenRegistryTest, OnlyTheTopPopupAnswersAndOneThatIsHidingAnswersNothing) {
  Open(GUIName::GUI_MessagePopupHandler, {MessagePopupData{"A", "B"}});
  Open(GUIName::GUI_SettingsHandler);
  // The message stays on top although the settings were opened after it, so its OK is the single
  // control within reach.
  ASSERT_EQ(Ui::ReachableControls().size(), 1u);

  Click("OK");
  // Checked before Settle, while the message is still closing: neither it nor the settings below
  // may react yet.
  EXPECT_TRUE(Ui::ReachableControls().empty());
  Settle();
  EXPECT_NO_THROW(Click("Music"));

  Open(GUIName::GUI_MessagePopupHandler, {MessagePopupData{"A", "B"}});
  EXPECT_NO_THROW(Click("OK"));
}

TEST_F(ScreenRegistryTest, APopupCoversTheCornersFromItsFirstFrame) {
  Gui::Show(GUIName::GUI_SettingsHandler);
  Tap({1, 1});
  EXPECT_TRUE(Ui::IsPointerOverUi());
}

TEST_F(ScreenRegistryTest, AButtonSinksWithoutLosingAPressOnItsEdgeAndGreysWhileDisabled) {
  SceneObject& canvas = AddCanvas(SceneObject::Create("Canvas")).Object();
  Button& button = AddTextButton(canvas, "Play", "PLAY", Hue::Green);
  int clicks = 0;
  button.onClick.Add(&button, [&] { ++clicks; });
  // Two units inside the right edge. The face shrinks away from this point while pressed, but the
  // release there must still count as a click.
  Input::FeedPointerDown(kCanvasSize / 2 + Vec2{kButtonSize.x / 2 - 2, 0});
  Settle();
  EXPECT_LT(FaceOf(button).LocalScale().x, 1);
  Input::FeedPointerUp();
  Settle();
  EXPECT_EQ(clicks, 1);

  button.interactable = false;
  Step();
  EXPECT_EQ(FaceOf(button).Require<Image>().sprite, Sprite("ui/button_grey"));
}

// A narrow phone's rounded corners take a bite out of the canvas's edge.
TEST_F(ScreenRegistryTest, TheWidestPopupsKeepTheirCloseButtonClearOfTheEdge) {
  constexpr float kCloseRadius = 60;
  constexpr float kClearance = 24;
  for (const int id : {GUIName::GUI_PopupTicketHandler, GUIName::GUI_RemoveAdsPopupHandler}) {
    Open(id);
    const auto controls = Ui::ReachableControls();
    const auto close =
        std::ranges::find(controls, "Close", [](const auto& control) { return control.object->name; });
    ASSERT_NE(close, controls.end()) << id;
    // The button's centre plus its radius of 60 must end at least 24 before the right edge.
    EXPECT_LE(close->screenPoint.x + kCloseRadius, kCanvasSize.x - kClearance) << id;
    Click("Close");
    Settle();
  }
}

}  // namespace
}  // namespace pinfall
