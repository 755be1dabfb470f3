/*
 * Checks sprite drawing on a long red bar: holes cut into it, its shadow, the burning effect,
 * recovery after the window is gone, and the pivot. Each test changes the bar's public fields and
 * takes a new shot, so the renderer has to notice changes to fields, child objects and the
 * property block by itself.
 */
#include "drawing_test.h"

namespace pinfall {
namespace {

class SpriteRendererTest : public DrawingTest {
 protected:
  SpriteRendererTest() {
    bar.drawMode = DrawMode::Sliced;
    bar.size = {6, 0.72f};
    bar.color = kRed;
  }

  bool ShowsBar(Vec2 worldPoint) const { return At(worldPoint).r > 0.5f && At(worldPoint).b < 0.05f; }
  // Along the bar's middle line.
  float ShareWhere(const std::function<bool(Color)>& test) {
    Shoot();
    int count = 0;
    // 250 samples, one for each pixel from -2.5 to 2.48, which stays clear of the bar's ends at 3.
    for (int i = -125; i < 125; ++i) count += test(At({i / 50.0f, 0}));
    return count / 250.0f;
  }

  SpriteRenderer& bar = SceneObject::Create("Bar").Add<SpriteRenderer>(Sprite("pieces/bar"));
};

TEST_F(SpriteRendererTest, ACutOutIsSeenThroughAndStaysRoundUnderAnyTransform) {
  SceneObject& hole = bar.Object().AddChild("Hole", {1, 0});
  bar.cutOuts = {{hole, 0.2f}};
  bar.flipX = true;
  bar.Object().SetLocalScale({2, 1});
  // The draw matrix is applied before the object's own scale: the hole's (1, 0) is stretched to
  // (2, 0) and turned to (0, 2), and the scale then widens x only.
  bar.Object().drawMatrix = Affine::From({}, 90, {2, 1});
  Shoot();
  // The bar is drawn at twice its size both ways, yet the hole keeps its radius of 0.2: 0.14 is
  // inside, 0.26 is outside.
  for (const Vec2 way : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
    EXPECT_TRUE(Shows(Vec2{0, 2} + way * 0.14f, kBlue));
    EXPECT_TRUE(ShowsBar(Vec2{0, 2} + way * 0.26f));
  }

  hole.SetLocalPosition({-1, 0});
  Shoot();
  EXPECT_TRUE(ShowsBar({0, 2}));
  EXPECT_TRUE(Shows({0, -2}, kBlue));

  // The entry stays in cutOuts, so one whose object is gone must cut nothing.
  DestroyNow(hole);
  Shoot();
  EXPECT_TRUE(ShowsBar({0, -2}));
}

TEST_F(SpriteRendererTest, TheShadowFallsDownHoweverTheSpriteTurnsAndIsCutToo) {
  bar.shadow = {.offset = {0, -1}, .color = kBlack};
  bar.cutOuts = {{bar.Object().AddChild("Hole", {2, 0}), 0.2f}};
  bar.Object().SetAngle(180);
  Shoot();
  EXPECT_TRUE(Shows({0, -1}, kBlack));
  EXPECT_TRUE(Shows({0, 1}, kBlue));
  // Half a turn takes the hole to x -2, and the shadow's own hole lies one unit below it.
  EXPECT_TRUE(Shows({-2, -1}, kBlue));
}

TEST_F(SpriteRendererTest, BurningEatsTheSpriteAwayBehindAGlow) {
  const auto isGone = [](Color color) { return color == kBlue; };
  const auto glows = [](Color color) { return color.g > 0.3f; };
  bar.material = BurnMaterial{};
  bar.propertyBlock.SetFloat("_FadeAmount", -0.1f);
  EXPECT_EQ(ShareWhere(isGone), 0);
  EXPECT_EQ(ShareWhere(glows), 0);
  bar.propertyBlock.SetFloat("_FadeAmount", 0.5f);
  EXPECT_NEAR(ShareWhere(isGone), 0.5f, 0.3f);
  EXPECT_GT(ShareWhere(glows), 0.05f);
  bar.propertyBlock.SetFloat("_FadeAmount", 1);
  EXPECT_EQ(ShareWhere(isGone), 1);
}

TEST_F(SpriteRendererTest, ComposesAgainOnceItsTexturesAreGone) {
  bar.shadow = DropShadow{};
  Shoot();
  // The textures go with the window, so the next shot has to build the shadowed bar anew in a new
  // one.
  window.reset();
  Shoot();
  EXPECT_TRUE(ShowsBar({}));
}

TEST_F(SpriteRendererTest, ThePivotStandsOnTheOrigin) {
  bar.drawMode = DrawMode::Simple;
  bar.sprite = Sprite("board/hand");
  EXPECT_NEAR(Distance(bar.LocalBounds().min, {-0.54f, -1.95f}), 0, 1e-4);
  bar.flipX = true;
  EXPECT_NEAR(Distance(bar.LocalBounds().max, {0.54f, 0.05f}), 0, 1e-4);
}

}  // namespace
}  // namespace pinfall
