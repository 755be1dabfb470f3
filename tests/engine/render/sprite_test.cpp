/*
 * Checks the pictures that sprites are made from: that the packaged SVG files give visible bitmaps
 * and full-size backdrops opaque ones, that alpha maps are laid out as expected, and that PNG data
 * is read or refused. The first two tests walk the art folder, so a new picture is covered as soon
 * as it is added.
 */
#include "drawing_test.h"
#include "engine/core/resources.h"
#include "engine/render/backend/picture.h"

namespace pinfall {
namespace {

using SpriteTest = DrawingTest;

TEST_F(SpriteTest, EveryPackagedPictureCanBeDrawn) {
  const Path art = Resources::Find("art").value();
  for (const auto& file : std::filesystem::recursive_directory_iterator(art)) {
    if (file.path().extension() != ".svg") continue;
    const Sprite sprite(file.path().lexically_relative(art).replace_extension().string());
    // Scales the diagonal to 48 pixels, which keeps the test quick: a sprite of 300 by 400 comes
    // out at about 29 by 38.
    const auto bitmap = detail::Picture::Of(sprite)->Rasterise(48 / sprite.Size().Length());
    EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, &detail::Pixel::a)) << sprite.Name();
    EXPECT_LE(sprite.Borders().left + sprite.Borders().right, sprite.Size().x) << sprite.Name();
    EXPECT_LE(sprite.Borders().top + sprite.Borders().bottom, sprite.Size().y) << sprite.Name();
  }
}

// A backdrop that is solid everywhere is drawn without blending and carried on into the margins. Shapes that
// only meet at a seam leave it translucent at the sizes that put the seam inside a pixel.
TEST_F(SpriteTest, EveryBackdropIsSolidAtEverySize) {
  const Path art = Resources::Find("art").value();
  int backdrops = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(art)) {
    const std::string name = file.path().lexically_relative(art).replace_extension().string();
    if (file.path().extension() != ".svg" ||
        !(name.ends_with("background") || name.starts_with("backgrounds/")))
      continue;
    const Sprite sprite(name);
    if (sprite.Size() != kCanvasSize) continue;
    ++backdrops;
    for (const int height : {560, 640, 747, 960, 1000}) {
      EXPECT_TRUE(detail::Picture::Of(sprite)->Rasterise(height / kCanvasSize.y).IsOpaque())
          << name << " at " << height;
    }
  }
  // Without this the test would pass with nothing checked if the folder or the names changed.
  EXPECT_GE(backdrops, 13);
}

TEST_F(SpriteTest, AlphaHasOneSampleAUnitFromTheTop) {
  const AlphaMap ell = Sprite("pieces/ell").Alpha();
  ASSERT_EQ(ell.width, 300);
  ASSERT_EQ(ell.height, 300);
  // Samples are stored row by row, so the index is row times width plus column: row 50 is near the
  // top, row 250 near the bottom.
  EXPECT_EQ(ell.alpha[50 * 300 + 250], 0);
  EXPECT_EQ(ell.alpha[250 * 300 + 250], 255);
}

TEST_F(SpriteTest, APngIsDrawnAndADamagedOrHugeOneIsRefused) {
  Sketch& original = Add([](Painter& painter) { painter.DrawRect({{0, 0}, {6, 10}}, kRed); });
  Shoot();
  std::string png = Files::Read(folder.path / "shot.png").value();
  // From here on red can come only from the copy.
  original.SetEnabled(false);
  SceneObject::Create("Copy").Add<SpriteRenderer>(Sprite::FromPng(png)).Object().SetLocalScale(0.5f);
  Shoot();
  // At half scale the 540 by 960 shot is 2.7 by 4.8 units, so its right edge is at x 1.35, between
  // the points tested.
  EXPECT_TRUE(Shows({1.2f, 2.2f}, kRed));
  EXPECT_TRUE(Shows({1.2f, -2.2f}, kBlue));
  EXPECT_TRUE(Shows({1.5f, 2.2f}, kBlue));

  EXPECT_FALSE(Sprite::FromPng(""));
  EXPECT_FALSE(Sprite::FromPng(png.substr(0, 60)));
  // A PNG holds its width in bytes 16 to 19, highest first, so this adds 65,536 to the 540.
  png[17] = 1;
  EXPECT_FALSE(Sprite::FromPng(png));
}

}  // namespace
}  // namespace pinfall
