/*
 * Builds the row of four booster buttons from one function template. Each button carries the parts
 * for all its states at once, and a VisualStateSwitcher picks among them by the name that
 * PowerUpButton::Refresh sends. Texts stay empty here, because Refresh fills them. The undo button
 * goes through the same steps and gets one more look and two more handles.
 */
#include "game/config/booster_config_asset.h"
#include "screens/ingame/power_up_button.h"
#include "screens/kit/kit.h"

namespace pinfall {
namespace {

constexpr Vec2 kSize{184, 166};
constexpr float kPitch = 232;
// Shared by the plus, the padlock and the count badge, which take turns in the same corner.
constexpr Place kCorner{{-12, -10}, {64, 64}, Anchor::kTopRight};
constexpr Color kFadedIcon{0.75f, 0.8f, 0.85f, 0.55f};

SceneObject& AddCornerTag(SceneObject& face, std::string name, std::string text, Color color) {
  const Labelled tag =
      AddPill(face, std::move(name), std::move(text), color, {{-34, -4}, {120, 50}, Anchor::kTopRight});
  tag.text.style = OutlinedText(32, color.Shaded(0.5f));
  tag.object.SetLocalAngle(-10);
  return tag.object;
}

SceneObject& AddLock(PowerUpButton& booster, SceneObject& face) {
  SceneObject& lock = AddRect(face, "Lock");
  AddImage(lock, "Padlock", "icons/lock", {kCorner.at, {68, 68}, kCorner.anchor});
  booster.unlockLevelTxt = AddText(lock, "Level", "", OutlinedText(36), {{0, -38}, {kSize.x - 24, 50}});
  return lock;
}

template <class Booster>
Booster& AddBoosterButton(SceneObject& parent, std::string name, std::string_view id, Vec2 at) {
  const BoosterConfig* config = BoosterConfigAsset::Load()->GetBoosterConfig(id);
  Button& button = AddIconButton(parent, std::move(name), "", Hue::Blue, {at, kSize});
  Image& icon = IconOf(button);
  // An unknown booster still gets a button, with an empty icon.
  if (config) icon.sprite = config->iconInGame;
  icon.Object().Require<UiRect>().SetSize({124, 124});

  auto& booster = button.Object().Add<Booster>();
  booster.id = id;
  // OnButtonClick is virtual, so this pointer to the base method still reaches UndoButton's
  // override.
  button.onClick.Add(&booster, &PowerUpButton::OnButtonClick);

  SceneObject& face = FaceOf(button);
  SceneObject& lock = AddLock(booster, face);
  SceneObject& fresh = AddCornerTag(face, "New", "NEW", Palette::kOrange);
  SceneObject& free = AddCornerTag(face, "Free", "FREE", Palette::kGreen);
  // The count badge covers it while there is stock.
  SceneObject& buy = AddRect(face, "Buy");
  SceneObject& plus = AddImage(buy, "Add", "ui/round_green", {kCorner.at, {60, 60}, kCorner.anchor}).Object();
  AddIcon(plus, "Plus", "icons/plus", {0, 3}, 36);
  // Refresh shows and hides the parent of this text, so the text has to sit directly on the badge.
  booster.amountTxt = AddBadge(face, "Amount", "", kCorner).text;

  // Makes the action that recolours a button for a look. It refers to the button's own parts and
  // copies the hue, so it stays valid after this function returns.
  const auto wear = [&look = button.Object().Require<ButtonLook>(), &icon](Hue hue) -> Action {
    return [&look, &icon, hue] {
      look.hue = hue;
      icon.color = hue == Hue::Grey ? kFadedIcon : kWhite;
    };
  };
  auto& looks = button.Object().Add<VisualStateSwitcher>();
  booster.visualState = looks;
  // These names must match the strings passed to SetState, letter for letter.
  looks.AddLook("Normal", {buy}, wear(Hue::Blue));
  looks.AddLook("FirstTime", {fresh}, wear(Hue::Blue));
  looks.AddLook("Lock", {lock}, wear(Hue::Grey));
  looks.AddLook("Free", {free}, wear(Hue::Blue));
  // Decided at compile time, since PowerUpButton has no freeBadge or addBadge and the code would
  // not compile for it.
  if constexpr (std::is_same_v<Booster, UndoButton>) {
    looks.AddLook("Disable", {}, wear(Hue::Grey));
    booster.freeBadge = free;
    booster.addBadge = plus;
  }
  return booster;
}

}  // namespace

BoosterButtons AddBoosterButtons(SceneObject& parent, Vec2 at) {
  SceneObject& row = AddRect(parent, "Boosters", {at, {4 * kPitch, kSize.y}});
  // The centres lie at -348, -116, 116 and 348, which leaves 232 - 184 = 48 between buttons. The
  // order must follow the fields of BoosterButtons, which are filled by position.
  return {AddBoosterButton<UndoButton>(row, "Undo", BoosterConfig::UNDO, {-1.5f * kPitch, 0}),
          AddBoosterButton<PowerUpButton>(row, "Retry", BoosterConfig::RETRY, {-0.5f * kPitch, 0}),
          AddBoosterButton<PowerUpButton>(row, "Unscrew", BoosterConfig::UNSCREW, {0.5f * kPitch, 0}),
          AddBoosterButton<PowerUpButton>(row, "Hammer", BoosterConfig::HAMMER, {1.5f * kPitch, 0})};
}

}  // namespace pinfall
