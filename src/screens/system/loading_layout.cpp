/*
 * Builds the loading screen: a logo, a small puzzle and a progress bar, whose fill and percentage
 * text are handed to Loading to update. The puzzle's bars hang from hinges at their ends, so a
 * length and an angle are enough to place one between two bolts.
 */
#include "screens/kit/kit.h"
#include "screens/screen_templates.h"
#include "screens/system/loading.h"

namespace pinfall {
namespace {

constexpr float kBarThickness = 84;
constexpr float kPopInStagger = 0.06f;

// A bar whose end is on the object that is answered.
SceneObject& AddBar(SceneObject& board, Vec2 end, float length, float degrees, Color color) {
  SceneObject& hinge = AddRect(board, "Bar", {end});
  hinge.SetLocalAngle(degrees);
  // Shifted by half the length, so that the hinge lies at the bar's end. The added thickness lets
  // the picture reach 42 past the bolt at each end.
  const Place place{{length / 2, 0}, {length + kBarThickness, kBarThickness}};
  Image& bar = AddImage(hinge, "Picture", "pieces/bar", place, color);
  // Scales the picture's height to the bar's thickness: one 42 high would get 2.
  bar.unitScale = kBarThickness / bar.sprite.Size().y;
  return hinge;
}

// A little puzzle, one of whose bars has just come loose.
SceneObject& AddBoard(SceneObject& root) {
  SceneObject& board = AddImage(root, "Board", "ui/popup_frame", {{0, -40}, {720, 700}}).Object();
  constexpr Vec2 kTop{0, 220}, kLeft{-210, 50}, kRight{210, 50}, kFoot{-210, -190};
  for (const Vec2 hole : {Vec2{0, -190}, Vec2{210, -190}}) AddIcon(board, "Hole", "board/hole", hole, 64);

  const auto join = [&board](Vec2 from, Vec2 to, Color color) {
    // From kLeft to kFoot, for example, the bar is 240 long at -90 degrees, straight down.
    AddBar(board, from, Distance(from, to), (to - from).Angle(), color);
  };
  join(kLeft, kRight, Palette::kYellow);
  join(kLeft, kFoot, Palette::kBlue);
  join(kLeft, kTop, Palette::kRed);
  join(kTop, kRight, Palette::kGreen);
  // Its hinge is on the top bolt and nothing holds its other end, so the sway swings it about that
  // bolt.
  AddSway(AddBar(board, kTop, 300, -90, Palette::kViolet), 24, 1.7f);
  for (const Vec2 bolt : {kTop, kLeft, kRight, kFoot}) AddIcon(board, "Bolt", "screws/default", bolt, 68);
  return board;
}

void Build(SceneObject& root) {
  AddCanvas(root);
  AddBackdrop(root, Color::Hex(0x2d8fa5), Color::Hex(0x163c55));
  AddSunburst(root, {0, -20}, 1500, Color::Hex(0x8fe6ee, 0.3f));
  SceneObject& logo = AddImage(root, "Logo", "ui/logo", {{0, 560}}).Object();
  AddBob(logo);
  SceneObject& board = AddBoard(root);

  Loading& view = root.Add<Loading>();
  const ProgressBarParts progress = AddProgressBar(root, "Progress", {{0, -560}, {760, 72}});
  view.fillProgression = progress.fill;
  view.percentText = AddText(root, "Percent", "Loading 0%", OutlinedText(52), {{0, -660}, {760, 80}});

  // The window opens on the backdrop alone, and what stands on it pops in over the next frames.
  AddPopIn(logo);
  // The board follows the logo by 0.06, and the progress bar and its text come together at 0.12.
  AddPopIn(board, kPopInStagger);
  AddPopIn(progress.object, 2 * kPopInStagger);
  AddPopIn(view.percentText->Object(), 2 * kPopInStagger);
}

}  // namespace

Template LoadingTemplate() { return {"Loading", Build}; }

}  // namespace pinfall
