/*
 * Fits polygon colliders to sprites and compares them with the picture through point queries. An
 * overlap test with radius 0 asks whether a single point is covered.
 */
#include "engine/physics/geometry/convex_pieces.h"
#include "physics_test.h"

namespace pinfall {
namespace {

using PolygonColliderTest = PhysicsTest;

TEST_F(PolygonColliderTest, CoversWhatIsOpaqueInAPicture) {
  for (const std::string name : {"bar", "ell", "star", "crescent", "arch", "heart"}) {
    SCOPED_TRACE(name);
    const Sprite sprite("pieces/" + name);
    // Half the picture's size as position puts its lower left corner at the origin, so pixels
    // convert to world points by scale alone.
    PolygonCollider& collider = At(name, sprite.Size() / kPixelsPerUnit / 2).Add<PolygonCollider>();
    collider.FitTo(sprite);
    EXPECT_LE(geometry::ConvexPieces(collider.Paths()).size(), 40u);

    const AlphaMap map = sprite.Alpha();
    const auto alphaAt = [&](int x, int y) { return map.alpha[(map.height - 1 - y) * map.width + x]; };
    for (int y = 1; y + 1 < map.height; y += 3) {
      for (int x = 1; x + 1 < map.width; x += 3) {
        // Skips pixels whose four neighbours are not all clear or all opaque, as the outline may
        // pass there.
        const int around = alphaAt(x - 1, y) + alphaAt(x + 1, y) + alphaAt(x, y - 1) + alphaAt(x, y + 1);
        if (around > 0 && around < 4 * 255) continue;
        const Vec2 point = Vec2{x + 0.5f, y + 0.5f} / kPixelsPerUnit;
        ASSERT_EQ(Physics::OverlapCircle(point, 0).size(), around > 0 ? 1u : 0u) << x << ", " << y;
      }
    }
    // Otherwise the queries for the next picture would find this collider too.
    DestroyNow(collider.Object());
  }
}

TEST_F(PolygonColliderTest, ARefusedSizeLeavesTheShapeAsItWas) {
  PolygonCollider& collider = At("Bar", {}).Add<PolygonCollider>();
  collider.FitTo(Sprite("pieces/bar"), DrawMode::Sliced, {6, 0.6f});
  EXPECT_THROW(collider.FitTo(Sprite("pieces/bar"), DrawMode::Sliced, {6, 0}), std::invalid_argument);
  // The first point is 0.02 inside the round end of the old shape. The second is 0.35 from the
  // end's centre, so beyond its radius of 0.3, though still within the 6 by 0.6 box.
  EXPECT_EQ(Physics::OverlapCircle({2.7f, 0.28f}, 0).size(), 1u);
  EXPECT_EQ(Physics::OverlapCircle({2.95f, 0.25f}, 0).size(), 0u);
}

}  // namespace
}  // namespace pinfall
