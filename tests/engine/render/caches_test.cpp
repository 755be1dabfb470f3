/*
 * Checks the two caches behind drawing: a store of textures that drops old ones to stay within
 * bounds, and a cache that turns sprites into bitmaps of a fitting density. A Patch tests false
 * once its texture has been dropped. Each frame has to be opened with BeginFrame before patches
 * are used or asked for.
 */
#include "engine/render/backend/picture_cache.h"
#include "support/engine_test.h"

namespace pinfall::detail {
namespace {

class CachesTest : public EngineTest {
 protected:
  static constexpr float kViewportArea = 540 * 960;

  // The order of these members matters: each is built from the one before it, and they are
  // destroyed in reverse.
  Owned<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32)};
  Owned<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
  TextureStore textures{*renderer};
  PictureCache pictures{textures};
};

TEST_F(CachesTest, TexturesStayBoundedAndWhatIsOnScreenIsKept) {
  const Patch shown = textures.Add(Bitmap(300, 300), Edge::Clear);
  std::vector<Patch> passing;
  // Adds 15 patches of 518,400 texels and 135 of 62,500, about 16.2 million in all. The limit
  // below is about 8.3 million, so the test passes only if patches are dropped on the way.
  for (int frame = 0; frame < 150; ++frame) {
    textures.BeginFrame(kViewportArea);
    ASSERT_TRUE(shown);
    textures.Use(shown);
    passing.push_back(textures.Add(frame % 10 ? Bitmap(250, 250) : Bitmap(540, 960), Edge::Clear));
  }
  float texels = 0;
  for (const Patch& patch : passing) texels += patch ? patch.area.w * patch.area.h : 0;
  EXPECT_LT(texels, 16 * kViewportArea);
  EXPECT_TRUE(passing.back());
}

TEST_F(CachesTest, AScaleTweenMakesFewBitmapsAndNoneIsCoarserThanTheScreen) {
  const Sprite circle("ui/circle");
  std::set<int> widths;
  // Some eighty densities may give four widths at most, so bitmaps have to be shared between
  // neighbouring densities.
  for (float density = 0.2f; density < 0.6f; density += 0.005f) {
    pictures.BeginFrame({.base = 0.5f}, false);
    const int width = pictures.Get(circle, density, false).area.w;
    EXPECT_GE(width, circle.Size().x * density);
    EXPECT_LE(width, circle.Size().x * density * 2.1f);
    widths.insert(width);
  }
  EXPECT_LE(widths.size(), 4);
}

TEST_F(CachesTest, ALargePictureHasAStandInUntilItIsReady) {
  const Sprite background("backgrounds/default");
  pictures.BeginFrame({.base = 0.5f}, true);
  EXPECT_LT(pictures.Get(background, 0.5f, false).area.w, 540);
  pictures.BeginFrame({.base = 0.5f}, false);
  const Patch ready = pictures.Get(background, 0.5f, false);
  EXPECT_EQ(ready.area.w, 540);
  EXPECT_TRUE(ready.isOpaque);
}

// The first frame should reach the screen as soon as it can; later ones can afford a middling picture.
TEST_F(CachesTest, AMiddlingPictureStandsInOnlyInTheFirstFrame) {
  const Sprite logo("ui/logo");
  const Sprite frame("ui/popup_frame");
  // Read beforehand, so that a slow disk can't make the second frame late.
  for (const Sprite& sprite : {logo, frame}) Picture::Of(sprite)->Load();
  pictures.BeginFrame({.base = 0.5f}, true);
  EXPECT_LT(pictures.Get(logo, 0.5f, false).area.w, logo.Size().x * 0.5f);
  // The flag is the same as before. Another sprite is asked for, so that nothing made for the logo
  // can answer.
  pictures.BeginFrame({.base = 0.5f}, true);
  EXPECT_GE(pictures.Get(frame, 0.5f, false).area.w, frame.Size().x * 0.5f);
}

}  // namespace
}  // namespace pinfall::detail
