/*
 * Builds the booster popup's objects and hands them to the `Booster` view, whose `Show` later
 * fills them, so the handles must be set here. Two switchers vary the result: one on the frame
 * picks the board, one on the body makes room for the offer. They sit on different objects and
 * work independently.
 */
#include "screens/kit/kit.h"
#include "screens/popups/booster.h"
#include "screens/screen_templates.h"
#include "screens/shop/shop_widgets.h"

namespace pinfall {
namespace {

constexpr Vec2 kAlone{0, 30};
// Raises the frame by 120 from where it stands alone, to clear the offer at the bottom.
constexpr Vec2 kAboveOffer{0, 150};
constexpr Vec2 kIconAt{0, 160};

void Build(SceneObject& root) {
  const PopupParts popup = AddPopup(root, {.title = "BOOSTER", .size = {920, 980}});
  Booster& view = root.Add<Booster>();
  view.title = popup.title;
  // Needs no null check, since `closeButton` is left at its default of true.
  popup.close->onClick.Add(&view, &Booster::OnCloseBtnClicked);

  // The popup hides the counter of the screen behind it, and is opened both at home and in a level.
  AddTicketPanel(popup.body, "", {.at = {-185, -110}, .anchor = Anchor::kTopRight});

  // Added before the rays, icon and description, which belong on top of it.
  SceneObject& board = AddCard(popup.frame, "YellowBoard", CardLook::Gold, {{0, 85}, {780, 610}}).Object();
  SceneObject& rays = AddSunburst(popup.frame, kIconAt, 480);
  SceneObject& whiteRays = AddSunburst(popup.frame, kIconAt, 440, kWhite);
  view.icon = AddIcon(popup.frame, "Icon", "", kIconAt, 300);
  AddBob(view.icon->Object(), 8);
  view.description = AddText(popup.frame, "Description", "", BodyText(), {{0, -110}, {720, 140}});

  // The two buttons differ in width, and their places make up for it: this one spans -395 to 5 and
  // the other 25 to 395, which leaves a gap of 20.
  Button& use =
      AddIconTextButton(popup.frame, "Use", "icons/ticket", "", Hue::Green, {{-195, -315}, {400, 150}});
  // The price is the button's own label; it is empty until `Show` writes "USE (...)" into it.
  view.priceText = LabelOf(use);
  use.onClick.Add(&view, &Booster::OnUseBtnClicked);
  AddIconTextButton(popup.frame, "Claim", "icons/video", "FREE", Hue::Orange, {{210, -315}, {370, 150}})
      .onClick.Add(&view, &Booster::OnClaimBtnClicked);

  // Makes the action that recolours the title plate for a look. It runs long after `Build` has
  // returned, so it refers to the text object itself, not to the local `popup`, and copies the
  // hue.
  const auto plated = [&title = popup.title](Hue hue) {
    return [&title, hue] {
      // The title's parent is the plate. Orange gives "ui/title_orange".
      title.Object().Parent()->Require<Image>().sprite = Sprite("ui/title_" + std::string(HueName(hue)));
      // Outline and shadow change together with the plate, or the text would keep the deep colour
      // of the old hue.
      title.style.outlineColor = title.style.shadowColor = DeepColor(hue);
    };
  };
  view.boardVState = popup.frame.Add<VisualStateSwitcher>();
  // Keep this order: `Booster::Show` picks these looks by index, 0 for the default board and 1 for
  // the yellow one.
  view.boardVState->AddLook("Default", {rays}, plated(Hue::Blue));
  view.boardVState->AddLook("Yellow", {board, whiteRays}, plated(Hue::Orange));

  view.hardLevelOffer = AddHardLevelOffer(popup.body, {{0, -510}});
  SceneObject& offer = view.hardLevelOffer->Object();
  view.visualState = popup.body.Add<VisualStateSwitcher>();
  // These looks are picked by name, so the names must match those in `Booster::Show`. Each sets
  // the frame's position outright, so switching back and forth does not add up.
  view.visualState->AddLook("Normal", {}, [&frame = popup.frame] { frame.SetLocalPosition(kAlone); });
  view.visualState->AddLook("Offer", {offer},
                            [&frame = popup.frame] { frame.SetLocalPosition(kAboveOffer); });
}

}  // namespace

Template BoosterTemplate() { return {"Booster", Build}; }

}  // namespace pinfall
