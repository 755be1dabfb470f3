/*
 * Assembles the home's rooms view and fills in the handles that MainContentBuild works with.
 * AddRooms creates the root, then adds the strip, the mascot, the room templates, the dialog, the
 * heading, the buttons and the effects. The order matters: later siblings are drawn over earlier
 * ones, and the flying pieces need the build button to exist. Rooms are only described here, and
 * MainContentBuild instantiates them when the player's progress calls for them.
 */
#include "screens/home/home_layout.h"
#include "screens/home/room_mascot.h"
#include "screens/kit/kit.h"
#include "screens/rooms/main_content_build.h"
#include "screens/rooms/room_layout.h"

namespace pinfall {
namespace {

constexpr Vec2 kMascotFeet{-370, -460};
constexpr Place kBuildPlace{{-255, kHomeButtonsY}, {430, kHomeButtonHeight}};
constexpr Place kPlayPlace{{230, kHomeButtonsY}, {480, kHomeButtonHeight}};
// One jolt of the held button for each piece.
constexpr float kRumbleSeconds = 0.2f;

void AddStrip(SceneObject& root, MainContentBuild& view) {
  view.background = AddImage(root, "Background", Sprite(), kFillParent);
  PageStrip& strip = AddScrollView<PageStrip>(root, "Rooms", Flow::Right);
  view.scrollView = strip;
  view.roomRootPrefab = {"Page", [](SceneObject& page) { SetRect(page, kFillParent); }};

  // The pages cover it unless an end is stretched, and a second full-screen picture is dear to draw.
  view.background->SetEnabled(false);
  strip.onScrolled.Add(&view, [&view, &strip] {
    view.background->SetEnabled(strip.Offset() < 0 || strip.Offset() > strip.MaxOffset());
  });
}

// The mascot stays put while the rooms slide behind it.
Say AddHost(SceneObject& root) {
  AddMascot(root, kMascotFeet);
  Button& poke = AddButton(root, "Mascot", "", {kMascotFeet + Vec2{0, 165}, {210, 330}});
  // This function is copied into each room template, so the mascot and the models all speak
  // through the same bubble.
  const Say say = [chat = Handle(AddBubbleChat(root, kMascotFeet + Vec2{0, 335}))](const std::string& line) {
    chat->Say(line);
  };
  poke.onClick.Add(&poke, [say] { say("Win levels to earn pieces!"); });
  return say;
}

void AddDialog(SceneObject& root, MainContentBuild& view) {
  // The dialog itself has no size of its own given; its bubble hangs 88 above its origin, so
  // placing the dialog on a spot leaves that spot in view.
  SceneObject& dialog = AddRect(root, "Dialog", {});
  view.dialog = dialog.Require<UiRect>();
  SceneObject& bubble = AddSpeechBubble(dialog, "Bubble", "", {{0, 88}, {200, 124}}).object;
  view.puzzleRemain2Unlock = AddIconText(bubble, "Needed", "icons/puzzle", "", PlainText(52), {0, 6}).text;
}

void AddHeading(SceneObject& root, MainContentBuild& view) {
  SceneObject& heading = AddRect(root, "RoomHeading", {{0, 690}});
  view.roomHeading = heading;
  view.roomFill = AddProgressBar(heading, "Progress", {{0, -92}, {520, 56}}).fill;
  view.roomTitle = AddTitlePlate(heading, "", Hue::Orange, {.size = {680, 150}}).text;
  AddPopIn(heading);
}

void AddBuildButton(SceneObject& root, MainContentBuild& view) {
  Button& build = AddIconTextButton(root, "Build", "icons/puzzle", "BUILD", Hue::Orange, kBuildPlace);
  view.btnHoleToBuild = build;
  // Building lasts as long as the press, so the button needs both its down and up events instead
  // of a click.
  build.onPointerDown.Add(&view, &MainContentBuild::OnBuildButtonDown);
  build.onPointerUp.Add(&view, &MainContentBuild::OnBuildButtonUp);

  view.buildModeNoti =
      AddTag(FaceOf(build), "Notice", "HOLD", {{-70, 0}, {170, 70}, Anchor::kTopRight}).object;
  AddSway(*view.buildModeNoti, 6, 1.2f);

  Animator& animator = build.Object().Add<Animator>();
  animator.defaultState = "Rest";
  // Sets the angle back to 0, or a release in the middle of a jolt would leave the button tilted.
  animator.AddClip("Rest", {.pose = [](SceneObject& button, float) { button.SetLocalAngle(0); }});
  // One full sine wave fits the clip: the angle is 1.5 at 0.05 seconds, -1.5 at 0.15 and 0 again
  // at 0.2, so the loop has no jump.
  animator.AddClip("Hold", {.length = kRumbleSeconds,
                            .pose =
                                [](SceneObject& button, float seconds) {
                                  button.SetLocalAngle(1.5f * std::sin(2 * kPi * seconds / kRumbleSeconds));
                                },
                            .loop = true});
  animator.AddBool(MainContentBuild::IsHold, "Hold", "Rest");
  view.btnHoleToBuildAnimator = animator;
}

void AddButtons(SceneObject& root, MainContentBuild& view) {
  AddBuildButton(root, view);
  view.btnPlay = AddTextButton(root, "Play", "", Hue::Green, kPlayPlace);
  // The label starts empty because ShowCounts writes the current level into it at each refresh.
  view.txtCurrentLevel = LabelOf(*view.btnPlay);
  AddPulse(view.btnPlay->Object(), 0.025f);
  // Takes the same height on the screen as Play and Build, which works because SetHomeScreen hides
  // both whenever it shows this one.
  view.btnContinueHome =
      AddTextButton(root, "Continue", "CONTINUE", Hue::Green, {{0, kHomeButtonsY}, {560, kHomeButtonHeight}});
  AddPopIn(view.btnContinueHome->Object());
}

void AddFlyingPieces(SceneObject& root, MainContentBuild& view) {
  SceneObject& pool = AddRect(root, "FlyingPieces");
  auto& pieces = pool.Add<FlyingPieces>();
  // The component's own object is the pool. Nothing else should become its child, since GetFx
  // takes the first inactive child for a spare piece.
  pieces.puzzleFxPool = pool;
  // Pieces set off from the icon on the build button, so AddButtons has to run before this.
  pieces.puzzleFxStartPos = IconOf(*view.btnHoleToBuild).Object();
  pieces.puzzleFx = {Sprite("fx/puzzle_1"), Sprite("fx/puzzle_2"), Sprite("fx/puzzle_3")};
  pieces.puzzleFxPrefab = {"Piece", [](SceneObject& piece) {
                             SetRect(piece, {.size = {100, 100}});
                             piece.Add<Image>();
                           }};
  pieces.barConfigAsset = BarConfigAsset::Load();
  view.flyingPieces = pieces;
}

// The star bursts are counted by the largest room. With rooms of 4 and 7 models there are seven,
// so PlayVfx finds one for each model of either room, and the smaller room leaves three unused.
void AddCelebrations(SceneObject& root, MainContentBuild& view, std::size_t mostModels) {
  view.unlockedModelVfx = AddConfetti(root);
  ParticleSettings& puff = view.unlockedModelVfx->settings;
  // The puff waits for OnUnlockedModel, which moves it to the finished model before playing it.
  puff.playOnEnable = false;
  puff.leaveBehind = true;
  puff.burst = 44;
  puff.shapeSize = {120, 60};
  puff.lifetime = {0.8f, 1.4f};
  puff.speed = {500, 1500};
  puff.spread = 260;

  while (view.unlockedModelVfxs.size() < mostModels) view.unlockedModelVfxs.emplace_back(AddStarBurst(root));
  view.roomVfx = AddConfetti(root);
  view.roomVfx->settings.playOnEnable = false;
}

}  // namespace

MainContentBuild& AddRooms(SceneObject& tab) {
  SceneObject& root = AddRect(tab, "BuildingContent");
  // Must stay inactive while it is put together. OnEnable refreshes the view at once, and that
  // uses the strip, rooms, dialog and buttons that are added below.
  root.SetActive(false);
  auto& view = root.Add<MainContentBuild>();
  AddStrip(root, view);
  const Say say = AddHost(root);
  std::size_t mostModels = 0;
  for (const RoomPlan& plan : RoomPlan::LoadAll()) {
    // The order of the plans becomes the building order, and saved room indices refer to it.
    // Moving a plan would make a saved index point at another room.
    view.rooms.push_back(RoomTemplate(plan, say));
    mostModels = std::max(mostModels, plan.models.size());
  }

  AddDialog(root, view);
  AddHeading(root, view);
  view.txtPuzzleCount =
      AddCounter(root, "Pieces", "icons/puzzle", "", {{40, kHomeCountersY}, {280, 84}}).text;
  AddButtons(root, view);
  AddFlyingPieces(root, view);
  AddCelebrations(root, view, mostModels);
  // Confetti would hide the words.
  root.FindChild("BubbleChat")->SetAsLastSibling();
  return view;
}

}  // namespace pinfall
