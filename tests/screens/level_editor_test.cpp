/*
 * Works the level editor with simulated mouse presses, as a designer would, from placing pieces to
 * generating a playable level from them. The tool bar sets the current action, and a press in the
 * world then applies it, so the order of clicks matters. Editor pieces and generated pieces are
 * separate types: generation hides the editor's root and builds bars, bolts and holes, and going
 * back removes these and shows the root again. Tests read the editor's list, the scene and the
 * physics joints to see that both sides agree.
 */
#include <fmt/format.h>

#include "engine/core/input.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "puzzle/board/board_hole.h"
#include "puzzle/board/bolt.h"
#include "puzzle/tools/level_editor_inspector.h"
#include "puzzle/tools/level_editor_ui.h"
#include "screen_test.h"
#include "screens/dev/editor_layout.h"

namespace pinfall {
namespace {

using Action = LevelEditorManager::ActionType;
using Kind = CurrentObjectType;

// The editor's scene, worked with the mouse.
class LevelEditorTest : public EngineTest {
 protected:
  LevelEditorTest() {
    Scenes::Register("editor", BuildEditorScene);
    Scenes::Load("editor");
    Step(2);
    editor = Scenes::Find<LevelEditorManager>();
  }

  // Uses the camera as it stands at the call, so a point must be converted again once the camera
  // has moved.
  static Vec2 OnScreen(Vec2 world) { return Camera::WorldToScreen(world); }
  void Press(Vec2 world) { Tap(OnScreen(world)); }
  void Click(std::string_view name) {
    // Looks among the controls that can be reached now, so a hidden or covered button fails the
    // test instead of being pressed anyway.
    for (const ReachableControl& control : Ui::ReachableControls()) {
      if (control.object->name == name) return Tap(control.screenPoint);
    }
    FAIL() << "nothing to click is called " << name;
  }
  void Drag(Vec2 from, Vec2 to) {
    Input::FeedPointerDown(OnScreen(from));
    // The press is held for two frames before the pointer moves, since the first frame of a drag
    // moves nothing.
    Step(2);
    Input::FeedPointerMove(OnScreen(to));
    Step();
    Input::FeedPointerUp();
    Step();
  }

  // With the tool bar, as a designer would.
  void AddAt(std::string_view kind, Vec2 at) {
    Click("Add");
    Click(kind);
    Press(at);
  }
  void AddBar(int layer, Vec2 at) {
    Click("Add");
    Click("Bar");
    Click(fmt::format("Layer{}", layer));
    Press(at);
  }
  void Generate() {
    Click("Generate");
    Step(6);
  }

  template <class T>
  static std::vector<T*> All() {
    return Scenes::FindAll<T>();
  }
  std::vector<Kind> Kinds() const {
    std::vector<Kind> kinds;
    for (const LevelEditorObject& object : Alive(editor->gameObjects)) kinds.push_back(object.objectType);
    return kinds;
  }

  Handle<LevelEditorManager> editor;
};

TEST_F(LevelEditorTest, ABoltBringsItsHoleWhichFollowsItAndStaysWhenTheBoltIsDeleted) {
  AddAt("Bolt", {1, 1});
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  ASSERT_EQ(Kinds(), (std::vector{Kind::Bolt, Kind::BoardHole}));
  const auto& bolt = dynamic_cast<LevelEditorBoltObject&>(*editor->gameObjects[0]);
  EXPECT_EQ(bolt.linkedHole, editor->gameObjects[1]);

  Click("Free");
  // Moving the bolt alone is enough: its linked hole has to arrive at the same place. After the
  // deletion the hole is the one piece left.
  Drag({1, 1}, {-2, 3});
  EXPECT_LT(Distance(bolt.linkedHole->Object().Position(), {-2, 3}), 0.01f);

  Click("Delete");
  Press({-2, 3});
  Step();
  EXPECT_EQ(Kinds(), std::vector{Kind::BoardHole});
  EXPECT_EQ(All<LevelEditorBoardHoleObject>().size(), 1u);
}

TEST_F(LevelEditorTest, ClicksOnTheToolBarAddNothingAndABarTakesTheChosenLayer) {
  Click("Add");
  Click("Bar");
  for (const char* control : {"Layer3", "Bar", "Layer3"}) Click(control);
  EXPECT_TRUE(editor->gameObjects.empty());
  // The chosen type counts from zero, so the button Layer3 gives 2, which becomes BarLayer::Bar3
  // when the bar is placed.
  EXPECT_EQ(editor->currentBarType, 2);

  Press({0, 0});
  ASSERT_EQ(All<LevelEditorBarObject>().size(), 1u);
  const LevelEditorBarObject& bar = *All<LevelEditorBarObject>().front();
  EXPECT_EQ(bar.barLayer, BarLayer::Bar3);
  EXPECT_EQ(Physics::LayerName(bar.Object().Layer()), "Bar3");
  EXPECT_EQ(bar.view()->color, bar.GetBarDefine(BarLayer::Bar3)->color);
  EXPECT_EQ(bar.view()->sortingOrder, 3);

  auto& painted = *All<LevelEditorBarObject>().front();
  painted.customColor = true;
  painted.view()->color = kWhite;
  painted.SetBarType(BarLayer::Bar1);
  EXPECT_EQ(painted.view()->color, kWhite) << "a colour of its own stays";
}

TEST_F(LevelEditorTest, DragAndDeleteTakeTheTopmostPicture) {
  AddBar(1, {0, 0});
  AddAt("Key", {0, 0});
  Click("Free");
  // Key and bar lie on the same spot. The key is on top, so it is dragged to (2, 2) and the bar
  // stays.
  Drag({0, 0}, {2, 2});
  EXPECT_LT(Distance(All<LevelEditorBarObject>().front()->Object().Position(), {}), 0.01f);

  AddAt("Key", {0.5f, 0});
  Click("Delete");
  // The first press deletes the new key and spares the bar beneath it. The next press on the same
  // point takes the bar, and the one at (-3, -3) hits nothing, which leaves the key at (2, 2).
  Press({0.5f, 0});
  Step();
  EXPECT_EQ(Kinds(), (std::vector{Kind::Bar, Kind::Key}));
  Press({0.5f, 0});
  Press({-3, -3});
  Step();
  EXPECT_EQ(Kinds(), std::vector{Kind::Key});
}

TEST_F(LevelEditorTest, TheCameraTakesThreeQuartersOfADragTheOtherWay) {
  Click("Move_Camera");
  const Vec2 start = editor->mainCamera->Object().Position();
  Input::FeedPointerDown(OnScreen({0, 0}));
  Step(2);
  EXPECT_EQ(editor->mainCamera->Object().Position(), start) << "the first frame of a drag";
  // A hundred pixels are one world unit here, so the camera moves by 0.75, to the left because the
  // pointer goes right.
  Input::FeedPointerMove(OnScreen({0, 0}) + Vec2{100, 0});
  Step();
  Input::FeedPointerUp();
  Step();
  EXPECT_LT(Distance(editor->mainCamera->Object().Position(), start - Vec2{0.75f, 0}), 1e-4f);
}

TEST_F(LevelEditorTest, GenerateHangsTheBarsOnTheirBoltsAndBackBringsTheEditorBack) {
  AddBar(1, {0, 2});
  AddBar(2, {2.5f, 2});
  AddAt("Bolt", {-1.5f, 2});
  AddAt("Bolt", {1.5f, 2});
  AddAt("HoleMask", {4, 2});
  Generate();
  // Generating twice in a row checks that the pieces of the first run are removed, not doubled.
  Generate();

  ASSERT_EQ(All<Bar>().size(), 2u) << "a second generation replaces the first";
  EXPECT_FALSE(editor->levelRoot->IsActive());
  const Bar& upper = *All<Bar>()[1];
  EXPECT_EQ(upper.barLayer, BarLayer::Bar2);
  EXPECT_EQ(upper.holes.size(), 2u) << "the bolt at 1.5 and the mask at 4";
  EXPECT_EQ(All<Bar>()[0]->holes.size(), 2u);
  EXPECT_EQ(All<BoardHole>().size(), 2u) << "only under the bolts";
  // The bolt at 1.5 lies where the two bars overlap, so it holds one joint to each. The bolt at
  // -1.5 reaches the lower bar only, which is why the upper bar hangs from a single pin.
  const std::vector<HingeJoint*> joints = All<Bolt>()[1]->Object().GetAll<HingeJoint>();
  EXPECT_EQ(joints.size(), 2u);

  RunFor(3);
  EXPECT_LT(Distance(All<Bar>()[0]->Object().Position(), {0, 2}), 0.02f) << "pinned twice, it stays";
  EXPECT_LT(upper.Object().Position().y, 1.5f) << "pinned once, it swings down";
  EXPECT_TRUE(upper.screwed);

  Click("Back");
  Step();
  EXPECT_TRUE(All<Bar>().empty());
  EXPECT_TRUE(editor->levelRoot->IsActive());
  EXPECT_EQ(editor->creator->Object().ChildCount(), 1u) << "its first child stays";
  EXPECT_EQ(All<LevelEditorBarObject>().size(), 2u);
}

TEST_F(LevelEditorTest, ABarTakesItsOutlineFromTheEditorBar) {
  AddBar(1, {0, 0});
  AddBar(1, {0, -3});
  auto& boxed = *All<LevelEditorBarObject>()[0];
  boxed.size = {4, 1};
  boxed.OnValidate();
  auto& outlined = *All<LevelEditorBarObject>()[1];
  outlined.FixBarType();
  // A copy, taken before the bar is shortened, so it can be compared with the outline fitted
  // afterwards.
  const std::vector<Contour> longer = outlined.Object().Get<PolygonCollider>()->Paths();
  outlined.size = {2, 1};
  outlined.UpdateSpriteSize();
  outlined.FixBarType();
  EXPECT_NE(outlined.Object().Get<PolygonCollider>()->Paths(), longer) << "an outline is fitted again";
  Generate();

  // Half of 4 by 1 on both sides of the centre. The comparison is exact, so the corners must also
  // come in this order, anticlockwise from the upper right.
  const Contour rectangle{{2, 0.5f}, {-2, 0.5f}, {-2, -0.5f}, {2, -0.5f}};
  EXPECT_EQ(All<Bar>()[0]->polygonCollider->Paths(), std::vector<Contour>{rectangle})
      << "whatever the box's own size";
  EXPECT_EQ(All<Bar>()[1]->polygonCollider->Paths(), outlined.Object().Get<PolygonCollider>()->Paths());
}

TEST_F(LevelEditorTest, CheckingJointsPinsEachBoltOnceMoreToEveryBarNearIt) {
  AddBar(1, {0, 0});
  AddBar(2, {0, 0.55f});
  AddAt("Bolt", {1, 0});
  Generate();
  const Bolt& bolt = *All<Bolt>().front();
  ASSERT_EQ(bolt.Object().GetAll<HingeJoint>().size(), 1u);
  // At first the bolt pins just the bar at its own height. The check adds one joint for each of
  // the two bars near it, including the bar already pinned, so 1 + 2 = 3.
  editor->creator->CheckHingeJoints();
  EXPECT_EQ(bolt.Object().GetAll<HingeJoint>().size(), 3u);
}

TEST_F(LevelEditorTest, SavingNamesTheLevelAndHoldsItStill) {
  AddBar(1, {0, 2});
  AddAt("Bolt", {-1.5f, 2});
  Click("LevelName");
  Input::FeedText("first");
  Step();
  Click("Save");
  RunFor(1);
  EXPECT_EQ(editor->creator->Object().name, "first");
  EXPECT_EQ(LevelEditorManager::TemplateName("first"), "editor_first");
  // Generate was not clicked, so saving built this bar itself. It has a single pin and would swing
  // during the second that passes, were its body not taken out of the simulation.
  ASSERT_EQ(All<Bar>().size(), 1u);
  EXPECT_FALSE(All<Bar>().front()->physicBody->IsSimulated());
  EXPECT_TRUE(All<Bar>().front()->polygonCollider->IsTrigger());

  Click("Load");
  Step();
  EXPECT_TRUE(editor->gameObjects.empty());
  EXPECT_TRUE(All<LevelEditorObject>().empty());
  EXPECT_TRUE(All<Bar>().empty());
}

TEST_F(LevelEditorTest, EditingChangesThePickedPieceAndTheLevelThatIsGenerated) {
  AddBar(1, {0, 1});
  AddAt("Bolt", {0, 1});
  AddAt("BoardHole", {0, -3});
  Click("Edit");
  // Picks the bar at a point away from the bolt at its middle, which would otherwise be picked
  // instead.
  Press({1.5f, 1});
  for (const char* change : {"Turn", "Turn", "Longer", "Lock", "Bonus"}) Click(change);
  const LevelEditorBarObject& bar = *All<LevelEditorBarObject>().front();
  // Two turns make 30 degrees, so one press turns the bar by 15.
  EXPECT_FLOAT_EQ(bar.Object().Angle(), 30);
  EXPECT_FLOAT_EQ(bar.size.x, 4.5f);
  EXPECT_EQ(bar.view()->size, bar.size);
  for (int press = 0; press < 20; ++press) Click("Shorter");
  EXPECT_FLOAT_EQ(bar.size.x, LevelEditorInspector::kShortest);
  for (int press = 0; press < 6; ++press) Click("Longer");
  // The four are the bar, the bolt, the hole the bolt brought with it, and the hole placed at (0,
  // -3).
  EXPECT_EQ(Kinds().size(), 4u) << "a press in editing adds nothing";

  Press({0, 1});
  Click("Lock");
  Press({0, -3});
  Click("Bonus");
  Generate();
  EXPECT_TRUE(All<Bolt>().front()->Locked);
  // The bonus was also pressed while the bar was picked, but a single hole may carry the reward.
  EXPECT_EQ(std::ranges::count(All<BoardHole>(), true, &BoardHole::Reward), 1);
  // The one bolt goes through the middle of the bar, so it stays balanced; the tolerance allows
  // for the frames simulated since it was generated.
  EXPECT_NEAR(All<Bar>().front()->Object().Angle(), 30, 0.5f);
}

TEST_F(LevelEditorTest, TheStoredLevelsAreSteppedThroughWithinTheirEnds) {
  SceneObject& first = SceneObject::Create("first");
  SceneObject& second = SceneObject::Create("second");
  editor->objectsToUpdate = {first, second};
  AddAt("Key", {0, 0});

  editor->PreviusLevel();
  EXPECT_EQ(editor->index, -1);
  EXPECT_EQ(editor->gameObjects.size(), 1u) << "nothing was loaded";
  for (int step = 0; step < 3; ++step) editor->NextLevel();
  // With two levels the index goes from -1 to 0, 1 and then stays at 1. Stepping back gives 0 and
  // stays there.
  EXPECT_EQ(editor->index, 1);
  for (int step = 0; step < 3; ++step) editor->PreviusLevel();
  EXPECT_EQ(editor->index, 0);
}

}  // namespace
}  // namespace pinfall
