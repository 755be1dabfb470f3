/*
 * Checks the path from a picture's alpha to outlines and on to convex pieces. Draw turns a depth
 * function into an alpha map, Silhouette traces and fits outlines to it, and ConvexPieces cuts
 * them up. ExpectExactConvexCover judges the pieces by comparing random points with the outlines,
 * so the tests needn't know how a shape is cut.
 */
#include <random>

#include <gtest/gtest.h>

#include "engine/physics/geometry/convex_pieces.h"
#include "engine/physics/geometry/silhouette.h"

namespace pinfall::geometry {
namespace {

// Lists the corners counter-clockwise, starting at the lower left.
Contour Square(Vec2 center, float half) {
  return {center + Vec2{-half, -half}, center + Vec2{half, -half}, center + Vec2{half, half},
          center + Vec2{-half, half}};
}

// `depth` says how far inside the shape a point is.
AlphaMap Draw(int width, int height, const std::function<float(Vec2)>& depth) {
  AlphaMap map{width, height};
  // The map stores its top row first, while y grows upwards.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      // Alpha ramps across one pixel around the edge: depth 0 gives 127, depth 0.5 or more gives
      // 255, and -0.5 or less gives 0.
      map.alpha.push_back(static_cast<std::uint8_t>(255 * Clamp01(depth({x + 0.5f, y + 0.5f}) + 0.5f)));
    }
  }
  return map;
}

// Measures from the nearest point of the capsule's middle line. For a size of 144 by 72 that line
// reaches from -36 to 36, so the tip at x = 72 has depth 36 - 36 = 0. Outside, the depth is
// negative.
float DepthInCapsule(Vec2 fromCenter, Vec2 size) {
  const float reach = (size.x - size.y) / 2;
  return size.y / 2 - Distance(fromCenter, {std::clamp(fromCenter.x, -reach, reach), 0});
}

void ExpectExactConvexCover(const std::vector<Contour>& paths, Rect bounds) {
  const std::vector<Contour> pieces = ConvexPieces(paths);
  for (const Contour& piece : pieces) {
    ASSERT_LE(piece.size(), kMaxPieceCorners);
    for (std::size_t i = 0; i < piece.size(); ++i)
      ASSERT_GE(Turn(Before(piece, i), piece[i], After(piece, i)), 0);
  }
  // The fixed seed makes a failing sample come up again on the next run.
  std::mt19937 random(1);
  std::uniform_real_distribution<float> share;
  for (int sample = 0; sample < 500; ++sample) {
    const Vec2 point = bounds.min + bounds.Size() * Vec2{share(random), share(random)};
    const auto encloses = [point](const Contour& contour) { return Encloses(contour, point); };
    // Counts paths by the even-odd rule: a point inside three nested squares must lie in one piece
    // (3 % 2), a point inside just two of them in none. A count of two would mean overlapping
    // pieces.
    ASSERT_EQ(std::ranges::count_if(pieces, encloses), std::ranges::count_if(paths, encloses) % 2);
  }
}

TEST(ConvexPieces, CoverConcaveOutlinesHolesAndIslands) {
  // Runs clockwise, has a needless corner at {2, 0} on a straight side and repeats its first
  // corner at the end.
  const Contour clockwiseEll{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}, {2, 0}, {0, 0}};
  const std::vector<Contour> cases[] = {
      {clockwiseEll},
      {Square({}, 4), Square({}, 3), Square({}, 1)},
      {Square({}, 4), Square({-2, -2}, 1), Square({2, 2}, 1), Square({2, -2}, 1), Square({-2, 2}, 1)},
  };
  for (const auto& paths : cases) ExpectExactConvexCover(paths, {{-5, -5}, {5, 5}});
  EXPECT_EQ(ConvexPieces({clockwiseEll}).size(), 2u);
}

TEST(ConvexPieces, RefuseWhatIsNotAnOutline) {
  // In order: no corners, corners on one line, a side crossing another, a coordinate that isn't a
  // number, a size out of range, and two outlines that cross.
  const std::vector<Contour> cases[] = {
      {{}},
      {{{0, 0}, {1, 1}, {2, 2}}},
      {{{0, 0}, {3, 2}, {3, 0}, {0, 1}}},
      {{{0, 0}, {1, 0}, {0, NAN}}},
      {Square({}, 1e9f)},
      {Square({}, 1), Square({1, 1}, 1)},
  };
  for (const auto& paths : cases) EXPECT_THROW(ConvexPieces(paths), std::invalid_argument) << &paths - cases;
}

TEST(Silhouette, ASlicedCapsuleKeepsRoundEndsAndOneStraightSideAtAnySize) {
  const Silhouette capsule(Draw(144, 72, [](Vec2 p) { return DepthInCapsule(p - Vec2{72, 36}, {144, 72}); }));
  for (const Vec2 size : {Vec2{6, 0.72f}, Vec2{3, 0.6f}, Vec2{1, 0.72f}}) {
    // The borders of 36 pixels take up the whole height of 72, so just the middle stretches with
    // the width.
    const std::vector<Contour> paths = capsule.Fitted(size, {0.5f, 0.5f}, {36, 36, 36, 36});
    ASSERT_EQ(paths.size(), 1u);
    const Contour& outline = paths[0];
    int straightSides = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      EXPECT_NEAR(DepthInCapsule(outline[i], size), 0, 0.002f);
      EXPECT_NEAR(DepthInCapsule(Lerp(outline[i], After(outline, i), 0.5f), size), 0, 0.006f);
      const Vec2 side = After(outline, i) - outline[i];
      // For 6 by 0.72 the straight part is 5.28 long, and a side must exceed 5.12 to count. A side
      // split in two would fail to.
      straightSides += std::abs(side.y) < 1e-3f && side.Length() > 0.97f * (size.x - size.y);
    }
    EXPECT_EQ(straightSides, 2);
    EXPECT_LE(ConvexPieces(paths).size(), 8u);
  }
}

TEST(Silhouette, KeepsHolesDropsSpecksAndStandsUpright) {
  const Silhouette ring(Draw(200, 300, [](Vec2 p) {
    // A ring with radii 50 and 90 around {100, 200}, and a speck of radius 2 in a corner.
    return std::max(20 - std::abs(Distance(p, {100, 200}) - 70), 2 - Distance(p, {10, 10}));
  }));
  const std::vector<Contour> paths = ring.Fitted({2, 3}, {0, 0}, {});
  ASSERT_EQ(paths.size(), 2u);
  // At 100 pixels to the unit the outer radius is 0.9. Were the picture upside down, the centre
  // would be at {1, 1}.
  for (const Vec2 corner : paths[0]) EXPECT_NEAR(Distance(corner, {1, 2}), 0.9f, 0.003f);
  ExpectExactConvexCover(paths, {{}, {2, 3}});
}

TEST(Silhouette, MakesSomethingSoundOfNoiseOrRefusesIt) {
  std::mt19937 random(7);
  int fitted = 0;
  for (int round = 0; round < 40; ++round) {
    const Silhouette noise(Draw(24, 24, [&](Vec2) { return static_cast<float>(random() % 100) / 40 - 1; }));
    std::vector<Contour> paths;
    try {
      paths = noise.Fitted({0.24f, 0.24f}, {0, 0}, {});
    } catch (const std::invalid_argument&) {
      continue;
    }
    ExpectExactConvexCover(paths, {{}, {0.24f, 0.24f}});
    ++fitted;
  }
  // Refusing a noisy picture is allowed, but without this limit the test would pass if every one
  // were refused.
  EXPECT_GT(fitted, 10);
  EXPECT_THROW(Silhouette(Draw(8, 8, [](Vec2) { return -1.0f; })).Fitted({1, 1}, {}, {}),
               std::invalid_argument);
}

}  // namespace
}  // namespace pinfall::geometry
