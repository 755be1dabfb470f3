/*
 * Checks the shared helpers for random choice, text formatting, angles, polygons, quaternions and
 * screen resolution. The random helpers are judged by counts over many draws, and the others by
 * worked values. The resolution test goes through global state: it sets Display::Current, applies
 * a preset and reads back the wanted size.
 */
#include "framework/utils/utils.h"

#include "engine/render/display.h"
#include "framework/utils/math_util.h"
#include "framework/utils/quaternion_util.h"
#include "framework/utils/random_helper.h"
#include "framework/utils/x_settings.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

using UtilsTest = EngineTest;

TEST_F(UtilsTest, WeightsSetTheOdds) {
  std::array<int, 3> picks{};
  for (int i = 0; i < 4000; ++i) ++picks[RandomHelper::WeightedChoice({1, 0, 3})];
  // Weight 1 of a total of 4 gives 1000 of 4000 draws. The standard deviation is about 27, so 120
  // leaves ample room for chance.
  EXPECT_NEAR(picks[0], 1000, 120);
  EXPECT_EQ(picks[1], 0);
  EXPECT_THROW(RandomHelper::WeightedChoice({}), std::logic_error);
  EXPECT_THROW(RandomHelper::Choice(std::vector<int>()), std::out_of_range);
}

TEST_F(UtilsTest, AShuffleReachesEveryOrder) {
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 200; ++i) {
    std::vector list{1, 2, 3};
    Utils::Shuffle(list);
    orders.insert(list);
  }
  // Three items have 3! = 6 orders, and 200 shuffles make missing one of them practically
  // impossible.
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(UtilsTest, WritesTimesAnglesAndShortenedTexts) {
  EXPECT_EQ(Utils::CalTime(65.9f), "01:05");
  EXPECT_EQ(Utils::CalTime(3725), "01:02:05");
  EXPECT_EQ(Utils::CalTime(360000), "100:00:00");
  // Angles run counter-clockwise from straight up, and up itself is 360, not 0.
  EXPECT_FLOAT_EQ(Utils::ToAngle({0, 1}), 360);
  EXPECT_FLOAT_EQ(Utils::ToAngle({-1, 0}), 90);
  EXPECT_FLOAT_EQ(Utils::ToAngle({1, 0}), 270);
  EXPECT_EQ(Utils::ToShortenString("größer", 6), "größer");
  // The limit counts characters, not bytes: ö and ß take two bytes each in UTF-8.
  EXPECT_EQ(Utils::ToShortenString("größer", 3), "grö...");
}

TEST_F(UtilsTest, APolygonOwnsItsLeftEdgeButNotItsNotch) {
  const Vec2 notched[] = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
  EXPECT_TRUE(MathUtil::ObjectInsidePolygon({0, 2}, notched));
  EXPECT_TRUE(MathUtil::ObjectInsidePolygon({3.5f, 2}, notched));
  EXPECT_FALSE(MathUtil::ObjectInsidePolygon({4, 2}, notched));
  // The notch reaches down to y = 1 at x = 2, so this point lies above the outline.
  EXPECT_FALSE(MathUtil::ObjectInsidePolygon({2, 2}, notched));
}

TEST_F(UtilsTest, QuaternionsIntegrateAndSettle) {
  Quaternion quarterTurn;
  for (int i = 0; i < 100; ++i)
    quarterTurn = QuaternionUtil::IntegrateRotation(quarterTurn, {0, 0, kPi / 2}, 0.01f);
  // 100 steps of 0.01 at a rate of pi/2 make a quarter turn, whose z is sin 45°.
  EXPECT_NEAR(quarterTurn.z, std::sqrt(0.5f), 1e-3);

  const Vec3 spin =
      QuaternionUtil::DerivToAngVel(quarterTurn, QuaternionUtil::AngVelToDeriv(quarterTurn, {1, 2, 3}));
  EXPECT_NEAR(spin.x, 1, 1e-4);
  EXPECT_NEAR(spin.y, 2, 1e-4);

  Step();
  Quaternion rotation;
  Quaternion speed{0, 0, 0, 0};
  // A negated quaternion is the same rotation, so the damping must settle on the positive z, the
  // nearer of the two forms.
  const Quaternion negated{0, 0, -quarterTurn.z, -quarterTurn.w};
  for (int i = 0; i < 100; ++i) rotation = QuaternionUtil::SmoothDamp(rotation, negated, speed, 0.2f, 0.02f);
  EXPECT_NEAR(rotation.z, quarterTurn.z, 1e-3);
}

TEST_F(UtilsTest, AResolutionPresetKeepsTheScreensShape) {
  using Resolution = Display::Resolution;
  // 1280 * 1080 / 2400 is exactly 576. For the last screen the quotient is about 721.5, yet 720 is
  // expected.
  const std::pair<Resolution, std::optional<Resolution>> cases[] = {
      {{1080, 2340}, std::nullopt}, {{2400, 1080}, {{1280, 576}}}, {{1366, 770}, {{1280, 720}}}};
  for (const auto& [screen, expected] : cases) {
    Display::Current() = {.size = screen};
    XSettings::RefreshResolution(XSettings::STATE::low);
    EXPECT_EQ(Display::Current().wantedFullScreen, expected) << screen.width;
  }
}

}  // namespace
}  // namespace pinfall
