/*
 * Builds a modal card from plain content and keeps handles to the parts that may change while it
 * is open. `Open` creates the root with a build step, which fills the card from top to bottom, and
 * then makes it persistent. One running column gives out the places, so the card grows with its
 * content. Each button carries the identity of the dialog's owner, and a click checks it before
 * running the action.
 */
#include "platform/local/local_dialog.h"

#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pinfall {
namespace {

constexpr int kSortingOrder = 100;
constexpr float kCardWidth = 860;
constexpr float kMargin = 60;
constexpr float kGap = 36;
// 860 less a margin of 60 on either side leaves 740.
constexpr float kInnerWidth = kCardWidth - 2 * kMargin;
constexpr Vec2 kPictureSize{240, 240};
constexpr Vec2 kButtonSize{kInnerWidth, 136};
constexpr float kButtonGap = 14;

constexpr float kShadeAlpha = 0.88f;

constexpr float kOpenTime = 0.18f;
constexpr float kOpenScale = 0.92f;
constexpr float kPressTime = 0.08f;
constexpr float kPressedScale = 0.96f;

constexpr Color kInk = Color::Hex(0x22303f);
constexpr TextStyle kTitleStyle{.size = 68, .color = kInk, .wrap = true, .shrinkToFit = true};
constexpr TextStyle kTextStyle{.size = 44, .color = kInk, .wrap = true, .shrinkToFit = true};
constexpr TextStyle kNoteStyle{.size = 34, .color = Color::Hex(0x66778a), .wrap = true, .shrinkToFit = true};
constexpr TextStyle kLabelStyle{.size = 48, .outlineWidth = 4, .shrinkToFit = true};

std::string_view FaceOf(bool isPrimary) { return isPrimary ? "ui/button_blue" : "ui/button_grey"; }

// Hands out places from the card's top edge downwards.
struct Column {
  float height = kMargin;

  // Starting at a height of 60, a picture 240 tall is placed at -180, and the next item starts at
  // 60 + 240 + 36 = 336.
  Place Next(Vec2 size, float gapBelow = kGap) {
    const Place place{.at = {0, -height - size.y / 2}, .size = size, .anchor = Anchor::kTop};
    height += size.y + gapBelow;
    return place;
  }
  // An empty text takes no room.
  Text& AddParagraph(SceneObject& card, std::string name, const std::string& text, const TextStyle& style) {
    // Rounded up, because a box that is a fraction too low could make the text shrink.
    const float tall = std::ceil(TextLayout(text, style, {kInnerWidth, 0}).Size().y);
    // An empty text still gets its label, since `Build` keeps handles to the text and the note.
    const Place place = text.empty() ? Next({kInnerWidth, 0}, 0) : Next({kInnerWidth, tall});
    return AddText(card, std::move(name), text, style, place);
  }
};

void ScaleTo(SceneObject& object, float scale, float seconds) {
  // Ends a scaling that is still under way, so that opening, pressing and releasing don't pull the
  // same object to different sizes.
  Tweens::KillAll(object);
  Tweens::Scale(object, scale, seconds).SetRealTime();
}

}  // namespace

LocalDialog& LocalDialog::Open(const Tracked& owner, DialogContent content) {
  // Capturing by reference is enough here: the build step has run by the time `Instantiate`
  // returns, as the lookup below relies on.
  const auto build = [&](SceneObject& root) { root.Add<LocalDialog>().Build(content, owner.Identity()); };
  SceneObject& root = Instantiate({"LocalDialog", build});
  Scenes::MakePersistent(root);
  return root.Require<LocalDialog>();
}

void LocalDialog::Build(const DialogContent& content, TrackedId owner) {
  AddCanvas(Object(), kSortingOrder, SortingLayer::Overlay);
  const Color shade = Color::Hex(0x101820, content.hidesGame ? 1 : kShadeAlpha);
  SceneObject& backdrop = AddBlocker(Object(), "Shade", shade).Object();
  if (content.hidesGame) {
    AddImage(backdrop, "Stripes", "ui/stripes_tile", kFillParent, kWhite.WithAlpha(0.04f)).drawMode =
        DrawMode::Tiled;
  }
  card = AddImage(Object(), "Card", "ui/panel", {}, Color::Hex(0xf6f9fc)).Object();

  // The order of the calls on this column is the order on the card.
  Column column;
  column.AddParagraph(*card, "Title", content.title, kTitleStyle);
  if (!content.picture.empty())
    AddImage(*card, "Picture", content.picture, column.Next(kPictureSize)).keepAspect = true;
  textLabel = column.AddParagraph(*card, "Text", content.text, kTextStyle);
  noteLabel = column.AddParagraph(*card, "Note", content.note, kNoteStyle);
  for (const DialogButton& choice : content.buttons)
    AddChoice(choice, column.Next(kButtonSize, kButtonGap), owner);
  // The last button has already added a gap of 14, so 36 more leaves 50 below it.
  card->Require<UiRect>().SetSize({kCardWidth, column.height + kGap});

  card->SetLocalScale(kOpenScale);
  ScaleTo(*card, 1, kOpenTime);
}

void LocalDialog::AddChoice(const DialogButton& choice, const Place& place, TrackedId owner) {
  Button& button = AddButton(*card, choice.name, FaceOf(choice.isPrimary), place);
  SceneObject& face = button.Object();
  AddText(face, "Label", choice.label, kLabelStyle, {.at = {0, 10}, .size = {kInnerWidth - kMargin, 80}});

  button.onPointerDown.Add(&face, [&face] { ScaleTo(face, kPressedScale, kPressTime); });
  button.onPointerUp.Add(&face, [&face] { ScaleTo(face, 1, kPressTime); });
  button.onClick.Add(this, [this, choice, owner] {
    // Closes first, so that an action which opens another dialog does not leave this one under it.
    if (choice.closesDialog) Close();
    // The dialog outlives scene loads and the action may use its owner, so the owner has to be
    // checked at the click.
    if (choice.onClick && owner.IsAlive()) choice.onClick();
  });
}

void LocalDialog::SetText(std::string text) { textLabel->text = std::move(text); }
void LocalDialog::SetNote(std::string note) { noteLabel->text = std::move(note); }

void LocalDialog::Promote(const std::string& buttonName, std::string label) {
  SceneObject* face = card->FindChild(buttonName);
  // An unknown name changes nothing.
  if (!face) return;
  // Only the look and the label change; the button keeps its action.
  face->Require<Image>().sprite = Sprite(FaceOf(true));
  face->GetInChildren<Text>()->text = std::move(label);
}

void LocalDialog::Close() {
  // Takes the dialog off the screen at once, whenever the destruction itself happens.
  Object().SetActive(false);
  Destroy(Object());
}

}  // namespace pinfall
