/*
 * Checks what reaches the screen through the painter: sorting, clipping, the camera, fog, fills,
 * sliced sprites, text and the window's margins. Tests add drawables over the blue backdrop, take
 * a shot and read points just inside and just outside an expected edge, where blue mostly means
 * that nothing was drawn. Middle takes a new shot on each call, so a test can change the scene and
 * ask again.
 */
#include "drawing_test.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/world_text.h"
#include "engine/scene/scenes.h"

namespace pinfall {
namespace {

constexpr Rect kSquare = Rect::FromCenter({}, {2, 2});

class PainterTest : public DrawingTest {
 protected:
  static Sketch& AddSquare(Color color, int order, SceneObject* parent = nullptr) {
    Sketch& square = Add([color](Painter& painter) { painter.DrawRect(kSquare, color); }, parent);
    square.sortingOrder = order;
    return square;
  }
  Color Middle() {
    Shoot();
    return At({});
  }
};

TEST_F(PainterTest, ClearsToTheFogWhileItIsOn) {
  // The only Sketch so far is the fixture's backdrop, which would hide the colour that the window
  // is cleared to.
  DestroyNow(*Scenes::FindObject("Sketch"));
  EXPECT_EQ(Middle(), Camera::kDefaultBackground);
  Fog::Current() = {.enabled = true, .color = kRed.WithAlpha(0.2f)};
  EXPECT_EQ(Middle(), kRed);
  Fog::Current().enabled = false;
  EXPECT_EQ(Middle(), Camera::kDefaultBackground);
}

TEST_F(PainterTest, SortsByLayerThenOrderThenHierarchy) {
  Sketch& red = AddSquare(kRed, 0);
  Sketch& green = AddSquare(kGreen, 0);
  // Layer and order are equal here, so the square created later lies on top.
  EXPECT_EQ(Middle(), kGreen);
  red.sortingOrder = 1;
  EXPECT_EQ(Middle(), kRed);
  // Red still has the higher order, 1 against 0, but the layer is compared first.
  green.sortingLayer = SortingLayer::Effects;
  EXPECT_EQ(Middle(), kGreen);
  green.SetEnabled(false);
  EXPECT_EQ(Middle(), kRed);
}

TEST_F(PainterTest, AGroupSortsItsMembersAsOne) {
  Sketch& own = AddSquare(kWhite, 50);
  auto& group = own.Object().Add<SortingGroup>();
  AddSquare(kRed, 100, &own.Object());
  AddSquare(kGreen, 1);
  // Orders of 50 and 100 count only inside the group. Against green's 1 the group stands with its
  // own, lower order.
  EXPECT_EQ(Middle(), kGreen);
  group.sortingOrder = 2;
  EXPECT_EQ(Middle(), kRed);
  own.sortingOrder = 101;
  // A second group on the same object, left at its default order, must not pull the white square
  // back under the green one.
  own.Object().Add<SortingGroup>();
  EXPECT_EQ(Middle(), kWhite);
}

TEST_F(PainterTest, FollowsTheCameraAndTheDrawMatrix) {
  SceneObject& body = SceneObject::Create("Body");
  AddSquare(kRed, 0, &body).Object().SetLocalPosition({3, 0});
  body.drawMatrix = Affine::From({0, 1}, 90, {1, 1});
  SceneObject::Create("Camera").Add<Camera>().Object().SetPosition({2, 0});
  Shoot();
  // The draw matrix turns the square's (3, 0) to (0, 3) and lifts it to (0, 4); the camera at x 2
  // then shifts it to (-2, 4). Without the matrix it would show at (1, 0).
  EXPECT_TRUE(Shows({-2, 4}, kRed));
  EXPECT_TRUE(Shows({1, 0}, kBlue));
}

TEST_F(PainterTest, ClipsNestAndAFailedDrawableLeavesNoneBehind) {
  Add([](Painter& painter) {
    painter.PushClip({{0, -5}, {5, 5}});
    // Only the overlap of both clips is left, the upper right quarter. Half-transparent red over
    // blue gives the purple expected there.
    painter.PushClip({{-5, 0}, {5, 5}});
    painter.alpha = 0.5f;
    painter.DrawRect(kSquare, kRed);
    // This throws with two clips still pushed and alpha at a half. The green square is drawn
    // afterwards and lies outside both clips, so it shows only if they were dropped.
    painter.DrawSprite(Sprite("no/such_picture"), kSquare);
  });
  AddSquare(kGreen, 1).Object().SetPosition({-3, -3});
  expectedExceptions = 1;
  Shoot();
  EXPECT_TRUE(Shows({0.5f, 0.5f}, {0.5f, 0, 0.5f}));
  EXPECT_TRUE(Shows({-0.5f, 0.5f}, kBlue));
  EXPECT_TRUE(Shows({0.5f, -0.5f}, kBlue));
  EXPECT_TRUE(Shows({-3, -3}, kGreen));
}

TEST_F(PainterTest, SlicesLeaveNoSeamsAndKeepTheirCorners) {
  Add([](Painter& painter) {
    const SpriteStyle style{DrawMode::Sliced, kRed, 0.01f};
    painter.DrawSprite(Sprite("pieces/bar"), {{-4.013f, -1.007f}, {4.011f, 1.013f}}, style);
    painter.DrawSprite(Sprite("ui/panel"), {{-4, 3}, {4, 3.3f}}, style);
  });
  Shoot();
  // A pixel is 0.02 units wide. The steps are 0.008 across and 0.002 upwards, so no column or row
  // in between is skipped, and blue shining through would be a seam.
  for (float along = -0.95f; along < 0.95f; along += 0.002f) {
    ASSERT_LT(At({along * 4, 0.3f}).b, 0.02f) << along;
    ASSERT_LT(At({1, along}).b, 0.02f) << along;
  }
  EXPECT_TRUE(Shows({3.97f, 0.97f}, kBlue));
  EXPECT_LT(At({3.7f, 0.9f}).b, 0.02f);
  EXPECT_TRUE(Shows({3.8f, 3.25f}, kRed)) << "borders that don't fit shrink both ways";
  EXPECT_TRUE(Shows({0, 3.36f}, kBlue));
}

TEST_F(PainterTest, FillsReachAsFarAsTheirAmount) {
  struct Case {
    Fill fill;
    Vec2 inside, outside;
  };
  // The sketch captures this by reference, so one drawable serves all the cases.
  Fill fill;
  Add([&](Painter& painter) { painter.DrawFilled(Sprite("ui/circle"), kSquare, fill, {.tint = kRed}); });
  // The square runs from -1 to 1, so a quarter from the left ends at x -0.5. The flag starts from
  // the other side. Radial fills run clockwise from the top: 0.375 is 135 degrees and ends at the
  // lower right diagonal, while 0.875 the other way round ends at the upper right one.
  for (const Case& each : {Case{{FillMethod::Horizontal, 0.25f}, {-0.6f, 0}, {-0.4f, 0}},
                           Case{{FillMethod::Vertical, 0.25f, true}, {0, 0.6f}, {0, 0.4f}},
                           Case{{FillMethod::Radial, 0.375f}, {0.5f, -0.3f}, {0.3f, -0.5f}},
                           Case{{FillMethod::Radial, 0.875f, true}, {0.5f, 0.3f}, {0.3f, 0.5f}}}) {
    fill = each.fill;
    Shoot();
    EXPECT_TRUE(Shows(each.inside, kRed));
    EXPECT_TRUE(Shows(each.outside, kBlue));
  }
}

TEST_F(PainterTest, ATurnedPictureHasNoDarkFringe) {
  Add([](Painter& painter) {
    painter.DrawRect(kSquare, kWhite);
    painter.transform = Affine::From({}, 17, {1, 1});
    painter.DrawSprite(Sprite("ui/panel"), Rect::FromCenter({}, {1, 1}));
  });
  Shoot();
  // The row crosses the slanted edges of the small panel, where a blend with dark transparent
  // texels would show against the white.
  for (float x = -0.9f; x < 0.9f; x += 0.02f) ASSERT_TRUE(Shows({x, 0.1f}, kWhite, 0.02f));
}

TEST_F(PainterTest, TheSoftwareRendererDrawsATurnedPictureFarLargerThanTheCanvas) {
  // SDL reads the variable while the window is being made, so it is set just for that and doesn't
  // reach later tests.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  window.emplace(WindowOptions{.width = 1080, .height = 1920, .offscreen = true});
  unsetenv("SDL_RENDER_DRIVER");
  Add([](Painter& painter) {
    painter.transform = Affine::From({}, 17, {1, 1});
    painter.DrawSprite(Sprite("ui/panel"), Rect::FromCenter({}, {30, 30}));
  });
  Shoot();
  EXPECT_FALSE(Shows({}, kBlue));
  EXPECT_FALSE(Shows({4, -8}, kBlue));
}

TEST_F(PainterTest, TextIsCentredInsideItsOutlineAndFollowsChanges) {
  auto& label = SceneObject::Create("Label").Add<WorldText>();
  label.text = "I";
  label.style = {.size = 400, .color = kRed, .outlineColor = kGreen, .outlineWidth = 40};
  Shoot();
  // Testing both signs catches a letter that is off centre. Going up or down, the stem gives way
  // to the outline between 1.3 and 1.7, and to the backdrop by 1.9.
  for (const float side : {-1.0f, 1.0f}) {
    EXPECT_TRUE(Shows({0, 1.3f * side}, kRed));
    EXPECT_TRUE(Shows({0, 1.7f * side}, kGreen));
    EXPECT_TRUE(Shows({0.5f * side, 0}, kGreen));
    EXPECT_TRUE(Shows({0, 1.9f * side}, kBlue));
  }
  label.text = "<color=#ffffff>I</color>";
  EXPECT_EQ(Middle(), kWhite);
}

TEST_F(PainterTest, AWideWindowCentresTheCanvasBetweenMarginsOfTheBackdrop) {
  window.emplace(WindowOptions{.width = 800, .height = 480, .offscreen = true});
  // The canvas is scaled to 480 pixels high, which makes it 270 wide, or 5.4 units to each side.
  // The strip runs far beyond that, yet at 5.6 only the darkened backdrop may show.
  Add([](Painter& painter) { painter.DrawRect({{0, -1}, {50, 1}}, kRed); });
  Shoot();
  EXPECT_TRUE(Shows({-0.1f, 0}, kBlue));
  EXPECT_TRUE(Shows({5.3f, 0}, kRed));
  EXPECT_TRUE(Shows({5.6f, 0}, kBlue.Shaded(0.5f), 0.2f));
  EXPECT_THROW(window->SaveScreenshot(folder.path / "missing" / "shot.png"), std::runtime_error);
}

// The backdrop's dots are 5.5 units wide, 72 apart, and their first row is 24 below the top.
TEST_F(PainterTest, ATallWindowCarriesTheBackdropPictureOnIntoItsMargins) {
  window.emplace(WindowOptions{.width = 540, .height = 1200, .offscreen = true});
  Add([](Painter& painter) {
    painter.DrawSprite(Sprite("backgrounds/default"), Rect::FromCenter({}, kCanvasSize / kPixelsPerUnit));
  }).sortingLayer = SortingLayer::Background;
  Shoot();
  constexpr float kTop = kCanvasSize.y / kPixelsPerUnit / 2;
  constexpr Vec2 kDot{-0.36f, kTop - 0.24f}, kGap{0, kTop - 0.24f};
  // The dots' row is 0.24 below the canvas top, so 0.48 higher is its mirror image, 0.24 up in the
  // margin.
  const Vec2 mirror{0, 0.48f};
  const auto light = [](Color color) { return color.r + color.g + color.b; };
  EXPECT_GT(light(At(kDot)) - light(At(kGap)), 0.06f);
  EXPECT_GT(light(At(kDot + mirror)) - light(At(kGap + mirror)), 0.05f);
  EXPECT_LT(light(At(kGap + mirror)), light(At(kGap)));
  // The margin is darker than the picture, but by less than a fifth.
  EXPECT_GT(light(At(kGap + mirror)), 0.8f * light(At(kGap)));
}

}  // namespace
}  // namespace pinfall
