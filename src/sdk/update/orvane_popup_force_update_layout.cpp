/*
 * Builds the update popup's object tree in code: a shaded canvas, a card with icon and title, and
 * two alternative button groups. `Build` adds the popup component first and fills its handles as
 * the parts are made, so that the component can later switch groups and replace texts. The English
 * texts given here are what shows until `UpdateUI` finds a translation.
 */
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "sdk/update/orvane_popup_force_update.h"

namespace pinfall::sdk {
namespace {

using Popup = OrvanePopupForceUpdate;

// Above every screen of the game, below the dialogs of outside services.
constexpr int kSortingOrder = 50;
constexpr float kButtonRow = -230;
constexpr float kButtonHeight = 150;
constexpr float kPressTime = 0.08f;
constexpr float kPressedScale = 0.94f;

constexpr TextStyle kTitleStyle{.size = 62, .color = Color::Hex(0x22303f), .wrap = true, .shrinkToFit = true};
constexpr TextStyle kLabelStyle{.size = 54, .outlineWidth = 5, .shrinkToFit = true};

// What sets one button apart from another. The click handler is a pointer to a popup method, so
// one helper can build every button.
struct Choice {
  const char* name;
  const char* label;
  const char* face;
  void (Popup::*onClick)();
};
constexpr Choice kUpdate{"Update", "UPDATE", "ui/button_green", &Popup::ButtonUpdate};
constexpr Choice kCancel{"Close", "LATER", "ui/button_grey", &Popup::ButtonCancel};

void ScaleTo(SceneObject& face, float scale) {
  // A quick tap releases before the press animation has ended; without this, both tweens would
  // drive the scale at once.
  Tweens::KillAll(face);
  Tweens::Scale(face, scale, kPressTime).SetRealTime();
}

// Answers with the button's label.
Text& AddChoice(Popup& popup, SceneObject& group, const Choice& choice, float x, float width) {
  Button& button =
      AddButton(group, choice.name, choice.face, {.at = {x, kButtonRow}, .size = {width, kButtonHeight}});
  SceneObject& face = button.Object();
  // The lambdas hold `face` by reference and are registered with `face` as their owner, whereas
  // the click below is owned by the popup, whose method it calls.
  button.onPointerDown.Add(&face, [&face] { ScaleTo(face, kPressedScale); });
  button.onPointerUp.Add(&face, [&face] { ScaleTo(face, 1); });
  button.onClick.Add(&popup, choice.onClick);
  // The label is a child of the face, so it shrinks with it when pressed. It is 70 narrower than
  // the button: 290 for a width of 360, 450 for 520.
  return AddText(face, "Label", choice.label, kLabelStyle, {.at = {0, 10}, .size = {width - 70, 80}});
}

void Build(SceneObject& root) {
  auto& popup = root.Add<Popup>();
  AddCanvas(root, kSortingOrder, SortingLayer::Overlay);
  AddBlocker(root, "Shade", Color::Hex(0x101820, 0.8f));
  SceneObject& card = AddImage(root, "Card", "ui/popup_frame", {.size = {920, 840}}).Object();
  AddImage(card, "Rays", "ui/sunburst", {.at = {0, 200}, .size = {360, 360}}, Color::Hex(0xffc233, 0.7f));
  AddImage(card, "Icon", "ui/app_icon", {.at = {0, 200}, .size = {240, 240}});
  popup.textTitle = AddText(card, "Title", "A new version is available!", kTitleStyle,
                            {.at = {0, -40}, .size = {720, 170}});

  // Both groups occupy the same row of the card, so `ShowOkOnly` or `ShowOkCancel` has to switch
  // one of them off.
  popup.groupOkCancel = AddRect(card, "GroupOkCancel");
  // The two buttons stand 390 apart at a width of 360, which leaves a gap of 30.
  popup.textCancel = AddChoice(popup, *popup.groupOkCancel, kCancel, -195, 360);
  popup.textUpdate = AddChoice(popup, *popup.groupOkCancel, kUpdate, 195, 360);
  popup.groupOk = AddRect(card, "GroupOk");
  popup.textUpdate1 = AddChoice(popup, *popup.groupOk, kUpdate, 0, 520);
}

}  // namespace

// `Build` is handed over as a function and not called here. `ICheck` runs this method in the
// background.
Template OrvanePopupForceUpdate::Layout() { return {"OrvanePopupForceUpdate", Build}; }

}  // namespace pinfall::sdk
