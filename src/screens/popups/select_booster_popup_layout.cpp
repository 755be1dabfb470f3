/*
 * Builds the booster choice: the streak panel, two booster slots, the play button and the overlay
 * for a free booster. A tap on a slot's button goes to the slot, which reports to the popup
 * through the event that Show subscribes to. Switchers hold the alternative looks of the slots,
 * the streak and the wording. For the streak and the wording, the order of AddLook must agree with
 * the numbers that Show passes.
 */
#include <fmt/core.h>

#include "game/config/booster_config_asset.h"
#include "game/progression/winning_streak.h"
#include "screens/kit/kit.h"
#include "screens/popups/select_booster_popup.h"
#include "screens/popups/streak_layout.h"
#include "screens/screen_templates.h"

namespace pinfall {
namespace {

constexpr float kSlotY = -160;
constexpr Color kLockedIcon{0.45f, 0.45f, 0.5f, 0.45f};

// Builds the slot on the button's own object, with its parts on the button's face. All the
// alternative parts are made at once, and the looks at the end say which of them belong together.
BoosterSelectSlot& AddSlot(SceneObject& parent, std::string name, std::string boosterId, float x) {
  Button& button = AddPictureButton(parent, std::move(name), "ui/card", {{x, kSlotY}, {290, 300}});
  BoosterSelectSlot& slot = button.Object().Add<BoosterSelectSlot>();
  slot.boosterId = std::move(boosterId);
  button.onClick.Add(&slot, &BoosterSelectSlot::OnSelect);

  SceneObject& face = FaceOf(button);
  slot.icon = AddIcon(face, "Icon", "", {0, 40}, 180);
  slot.nameText = AddText(face, "Name", "", PlainText(42), {{0, -82}, {240, 60}});

  // The plus and the tick share this corner, which works because no look contains both.
  const Place corner{{-18, -14}, {84, 84}, Anchor::kTopRight};
  SceneObject& buy = AddImage(face, "Buy", "ui/round_blue", corner).Object();
  AddIcon(buy, "Plus", "icons/plus", {0, 4}, 50);
  SceneObject& chosen = AddImage(face, "Chosen", "ui/round_green", corner).Object();
  AddIcon(chosen, "Check", "icons/check", {0, 4}, 54);
  AddPopIn(chosen);
  const Labelled amount = AddBadge(face, "Amount", "");
  slot.amountText = amount.text;
  SceneObject& lock = AddIcon(face, "Lock", "icons/lock", {0, 40}, 120).Object();
  // Has the same place as the name, so a look may hold one or the other: Locked takes this text,
  // the other four the name.
  slot.levelUnlockText = AddText(face, "UnlockLevel", "", PlainText(42), {{0, -82}, {240, 60}});
  SceneObject& free = AddTag(face, "Free", "FREE", {{-40, -10}, {170, 0}, Anchor::kTopRight}).object;

  // Makes the callback that paints a look. It refers to the picture and icon in the scene and
  // copies only `look`, so it stays usable after this function returns.
  const auto card = [&picture = face.Require<Image>(), &icon = *slot.icon](CardLook look) {
    return [&picture, &icon, look] {
      picture.sprite = CardSprite(look);
      // Sets the colour in both cases, so leaving the locked look also restores the icon.
      icon.color = look == CardLook::Locked ? kLockedIcon : kWhite;
    };
  };
  SceneObject& title = slot.nameText->Object();
  slot.visualState = button.Object().Add<VisualStateSwitcher>();
  // The first two looks share the plain card and differ in the corner: a plus to get the booster,
  // or a badge with the amount.
  slot.visualState->AddLook("NoneOwned", {title, buy}, card(CardLook::Plain));
  slot.visualState->AddLook("Owned", {title, amount.object}, card(CardLook::Plain));
  slot.visualState->AddLook("Selected", {title, chosen}, card(CardLook::Selected));
  slot.visualState->AddLook("Locked", {lock, slot.levelUnlockText->Object()}, card(CardLook::Locked));
  slot.visualState->AddLook("Free", {title, free}, card(CardLook::Gold));
  return slot;
}

void AddStreak(SceneObject& frame, SelectBoosterPopup& view) {
  SceneObject& well = AddWell(frame, "WinningStreak", {{0, 315}, {780, 420}}).Object();
  AddText(well, "Heading", "Winning streak", PlainText(48), {{0, 158}, {520, 70}});
  AddRoundButton(well, "StreakInfo", "icons/info", Hue::Blue, {{325, 158}, {80, 80}})
      .onClick.Add(&view, &SelectBoosterPopup::OnWinningStreakInfoClicked);

  // Groups the flame, the lock and the text, so that a single object stands for the locked look.
  SceneObject& locked = AddRect(well, "Locked");
  AddIcon(locked, "Flame", "icons/flame", {0, 10}, 200);
  AddIcon(locked, "Lock", "icons/lock", {75, -45}, 100);
  AddText(locked, "Level", fmt::format("Begins at level {}", WinningStreak::kFirstLevel),
          PlainText(44, Palette::kSoftInk), {{0, -145}, {700, 70}});

  view.winningStreakVS = well.Add<VisualStateSwitcher>();
  // Added first to take number 0, which Show uses below the first streak level. Each streak then
  // sits one higher, so Streak2 is number 3.
  view.winningStreakVS->AddLook("Locked", {locked});
  // Includes 0, since an unlocked streak without wins still has a track to show.
  for (int streak = 0; streak <= WinningStreak::kLongest; ++streak)
    view.winningStreakVS->AddLook(fmt::format("Streak{}", streak), {AddStreakTrack(well, streak, {0, -35})});
}

void AddTutorial(SceneObject& body, SelectBoosterPopup& view) {
  SceneObject& group = AddRect(body, "Tutorial");
  view.tutorialGroup = group;
  // Comes before the card, the spotlight and the hand, which have to stand out from the shade.
  AddBlocker(group, "Shade", Palette::kShade);
  // The descriptions break their own lines.
  TextStyle style = BodyText();
  style.wrap = false;
  style.shrinkToFit = true;
  view.tutText = AddText(AddCard(group, "Card", CardLook::Gold, {{0, 230}, {900, 250}}).Object(), "Text", "",
                         style, {{0, 10}, {820, 190}});
  // The parent of the text is its card, so the whole card pops in.
  AddPopIn(*view.tutText->Object().Parent());
  // Empty until OnEndShowing moves the free slot into it.
  view.boosterTutParent = AddRect(group, "Spotlight");
  // An empty anchor that OnEndShowing puts at the slot's position. The glove hangs off it by (130,
  // -130), so it points from beside the slot instead of covering it.
  view.hand = AddRect(group, "Hand", {});
  SceneObject& glove = AddImage(*view.hand, "Glove", "board/hand", {{130, -130}}).Object();
  glove.SetLocalAngle(25);
  // Moves the glove and not its anchor, so the motion does not disturb the position set by the
  // popup.
  AddBob(glove, 14, 0.9f);
}

void Build(SceneObject& root) {
  const PopupParts popup = AddPopup(root, {.title = "LEVEL", .size = {920, 1280}});
  SelectBoosterPopup& view = root.Add<SelectBoosterPopup>();
  // The popup's title doubles as the level text; Show replaces the word given here with the
  // level's number included.
  view.levelText = popup.title;
  popup.close->onClick.Add(&view, &SelectBoosterPopup::OnCloseBtnClicked);
  AddStreak(popup.frame, view);

  Text& heading = AddText(popup.frame, "Heading", "", PlainText(48), {{0, 50}, {760, 70}});
  // A parent of their own lets a slot leave for the overlay and return to the same place in the
  // tree.
  view.boosterParent = AddRect(popup.frame, "Slots");
  // At 290 wide, slots centred on -170 and 170 leave a gap of 50 between them.
  view.boosterSelectSlots = {AddSlot(*view.boosterParent, "Lightning", BoosterConfig::LIGHTNING_STRIKE, -170),
                             AddSlot(*view.boosterParent, "Bomb", BoosterConfig::BOMB, 170)};

  Button& play = AddTextButton(popup.frame, "Play", "", Hue::Green, {{0, -440}, {600, 170}});
  play.onClick.Add(&view, &SelectBoosterPopup::OnPlayBtnClicked);
  AddPulse(play.Object(), 0.03f);

  // Both strings are literals, so keeping their pointers in the callback is sound; the two texts
  // are scene objects that outlive Build.
  const auto worded = [&heading, &label = LabelOf(play)](const char* invitation, const char* action) {
    return [=, &heading, &label] {
      heading.text = invitation;
      label.text = action;
    };
  };
  view.contentVS = popup.frame.Add<VisualStateSwitcher>();
  // These looks switch no objects, only words. Their order gives 0 for a normal start and 1 for
  // another try, as Show expects.
  view.contentVS->AddLook("Normal", {}, worded("Choose your boosters", "PLAY"));
  view.contentVS->AddLook("TryAgain", {}, worded("One more go, with a boost?", "TRY AGAIN"));

  AddTutorial(popup.body, view);
}

}  // namespace

Template SelectBoosterPopupTemplate() { return {"SelectBoosterPopup", Build}; }

}  // namespace pinfall
