/*
 * Builds small trees of rects under the fixture's canvas and checks where they land on the screen
 * after resizes, new parents, camera changes and grid layout. Positions go from the rect's middle
 * to the world and from there through the camera to a screen point, so one comparison covers the
 * whole chain. Two further tests cover switching looks and playing frame clips.
 */
#include "engine/ui/frame_player.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/visual_state_switcher.h"
#include "ui_test.h"

namespace pinfall {
namespace {

using UiLayoutTest = UiTest;

void ExpectOnScreenAt(const SceneObject& object, Vec2 screenPoint) {
  const Vec2 middle = object.ToWorld(object.Require<UiRect>().LocalRect().Center());
  EXPECT_LT(Distance(Camera::WorldToScreen(middle), screenPoint), 0.01f) << object.name;
}

TEST_F(UiLayoutTest, DescendantsFollowAResizeAndANewParentAtOnce) {
  SceneObject& panel = AddRect(root, "Panel", {{100, 0}, {400, 200}});
  SceneObject& inner = AddRect(panel, "Inner", Inset(10, 20));
  SceneObject& corner = AddRect(inner, "Corner", {{-5, -5}, {20, 20}, Anchor::kTopRight, {1, 1}});
  // The panel's top right is {300, 100}, the inset brings it to {290, 80} and the offset to {285,
  // 75}; half of the 20 by 20 size leads to the middle, {275, 65}.
  ExpectOnScreenAt(corner, At(275, 65));

  panel.Require<UiRect>().SetSize({600, 400});
  EXPECT_EQ(inner.Require<UiRect>().Size(), (Vec2{580, 360}));
  ExpectOnScreenAt(corner, At(375, 165));

  corner.SetParent(&root, Keep::Local);
  // Keeping local values, the corner now hangs on the canvas's own top right, 5 + 10 = 15 in from
  // both edges. This is a raw screen point, with y counted from the top.
  ExpectOnScreenAt(corner, {1065, 15});
}

TEST_F(UiLayoutTest, ACanvasCoversTheViewWhereverItsParentAndTheCameraAre) {
  const SceneObject& mark = AddRect(root, "Mark", {{100, 200}, {10, 10}});
  SceneObject& holder = SceneObject::Create("Holder");
  holder.SetPosition({3, 4});
  // Would double and shift the mark if the canvas took over its parent's transform.
  holder.SetLocalScale(2);
  root.SetParent(&holder, Keep::Local);
  ExpectOnScreenAt(mark, At(100, 200));

  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  camera.halfHeight = 5;
  camera.Object().SetPosition({-7, 1});
  Step();
  ExpectOnScreenAt(mark, At(100, 200));
}

TEST_F(UiLayoutTest, AGridClosesUpAroundInactiveChildrenAndGrowsFromItsPivot) {
  SceneObject& grid = AddGrid(root, "Grid", 2, {20, 10}, {.pivot = {0.5f, 1}});
  for (const char* name : {"A", "B", "C", "D"}) AddRect(grid, name, {.size = {100, 50}});
  grid.Child(1).SetActive(false);
  Step();

  // Three active cells in two columns: 2 * 100 + 20 wide, 2 * 50 + 10 high. C moves up into B's
  // place, and the top pivot makes the grid grow downwards.
  EXPECT_EQ(grid.Require<UiRect>().Size(), (Vec2{220, 110}));
  ExpectOnScreenAt(grid.Child(0), At(-60, -25));
  ExpectOnScreenAt(grid.Child(2), At(60, -25));
  ExpectOnScreenAt(grid.Child(3), At(-60, -85));
}

TEST_F(UiLayoutTest, ALookShowsItsOwnObjectsOnlyAndAnUnknownOneChangesNothing) {
  SceneObject& lock = root.AddChild("Lock");
  SceneObject& icon = root.AddChild("Icon");
  auto& looks = root.Add<VisualStateSwitcher>();
  int applied = 0;
  looks.AddLook("Open", {icon}, [&] { ++applied; });
  looks.AddLook("Locked", {icon, lock});

  looks.SetState("Open");
  looks.SetState("Gone");
  // Two looks have the indices 0 and 1, so 2 is unknown, just as "Gone" is.
  looks.SetState(2);
  EXPECT_TRUE(icon.IsActive() && !lock.IsActive());
  EXPECT_EQ(applied, 1);
  looks.SetState(1);
  EXPECT_TRUE(icon.IsActive() && lock.IsActive());
}

TEST_F(UiLayoutTest, AClipLoopsUntilItIsStopped) {
  auto& player = root.Add<FramePlayer>();
  player.screen = AddFill(root, "Screen", kWhite);
  player.clip = {{Sprite("icons/play"), Sprite("icons/pause")}, 2};
  player.Play();
  RunFor(0.75f);
  EXPECT_EQ(player.screen->sprite, player.clip.frames[1]);
  RunFor(0.5f);
  player.Stop();
  RunFor(0.5f);
  // At two frames a second, a clip still running would show frame 1 at 1.75 s.
  EXPECT_EQ(player.screen->sprite, player.clip.frames[0]);
}

}  // namespace
}  // namespace pinfall
