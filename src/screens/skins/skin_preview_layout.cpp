/*
 * Builds the preview for one kind of skin and wires its parts into the component. Only the model
 * differs by kind: a mascot for hats, a board with bolts for screws, a small phone for
 * backgrounds. The model's builder fills either the character or the pictures, which are what
 * Dress changes later.
 */
#include "screens/home/room_mascot.h"
#include "screens/kit/kit.h"
#include "screens/skins/skin_preview.h"

namespace pinfall {
namespace {

constexpr float kBarReach = 190;

void AddHatModel(SkinPreview& preview) {
  SceneObject& mascot = AddMascot(*preview.model, {0, -205}, 1.12f).Object();
  // The preview picks the hat through Character, so the mascot's PlayerCharacter has to go.
  DestroyNow(mascot.Require<PlayerCharacter>());
  preview.character = mascot.Require<Character>();
}

// A small board with two crossed bars. Answers with the heads of its bolts.
std::vector<Handle<Image>> AddBoard(SceneObject& parent, Vec2 at, Vec2 size, float scale) {
  SceneObject& board = AddImage(parent, "Board", "board/board", {at, size}).Object();
  board.SetLocalScale(scale);
  std::vector<Handle<Image>> heads;
  for (const auto& [hue, angle] : {std::pair{Hue::Blue, 25.0f}, {Hue::Red, -25.0f}}) {
    // A bar is 2 * 190 + 132 = 512 long, so it reaches 66, half its thickness, past the bolt
    // centres at -190 and 190.
    SceneObject& bar =
        AddCapsule(board, "Bar", DeepColor(hue), {{0, 12}, {2 * kBarReach + 132, 132}}).Object();
    bar.SetLocalAngle(angle);
    AddCapsule(bar, "Paint", BrightColor(hue), Inset(6, 6));
    AddCapsule(bar, "Gloss", kWhite.WithAlpha(0.3f), {{0, 40}, {2 * kBarReach - 110, 20}});
    for (const float x : {-kBarReach, kBarReach}) {
      AddIcon(bar, "Shadow", "board/bolt_shadow", {x, -6}, 132);
      heads.emplace_back(AddIcon(bar, "Bolt", "screws/default", {x, 0}, 116));
    }
  }
  return heads;
}

void AddScrewModel(SkinPreview& preview) {
  preview.pictures = AddBoard(*preview.model, {0, -12}, {640, 440}, 0.92f);
  for (Image& head : Alive(preview.pictures)) AddSpin(head.Object(), -30);
}

// The panel hides most of the backdrop, so a little phone shows the whole picture.
void AddBackgroundModel(SkinPreview& preview) {
  SceneObject& phone = AddPanel(*preview.model, "Phone", kWhite, {{0, 24}, {296, 484}}).Object();
  AddPanel(phone, "Case", Palette::kInk, Inset(6, 6));
  preview.pictures = {AddIcon(phone, "Screen", "", {}, 440)};
  // These heads are not kept, so they stay default screws while Dress changes the screen behind
  // them. At 0.27 the board comes to about 173 by 189, inside the phone's 296 by 484.
  AddBoard(phone, {0, 10}, {640, 700}, 0.27f);
}

}  // namespace

SkinPreview& AddSkinPreview(SceneObject& tab, ItemType kind, Vec2 at) {
  // Put on the tab and not on the stage, so that it is not bound to the preview's place.
  Image& backdrop = AddBlocker(tab, "Backdrop", kWhite);
  SceneObject& stage = AddRect(tab, "Preview", {at});
  SkinPreview& preview = stage.Add<SkinPreview>();
  preview.backdrop = backdrop;
  AddSunburst(stage, {}, 820, kWhite.WithAlpha(0.5f));
  preview.model = AddRect(stage, "Model", {});
  switch (kind) {
    case ItemType::Hat:
      AddHatModel(preview);
      break;
    case ItemType::Screw:
      AddScrewModel(preview);
      break;
    case ItemType::Background:
      AddBackgroundModel(preview);
      break;
  }
  preview.nameText = AddPill(stage, "Name", "", Palette::kShade, {{0, -258}, {380, 68}}).text;
  preview.unlockFx = AddStarBurst(stage);
  return preview;
}

}  // namespace pinfall
