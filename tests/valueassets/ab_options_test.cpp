/*
 * Tests options that are drawn by weight: how the draw follows the weights, what validation
 * reports, and how InitOption publishes the index of the drawn option in another asset and keeps
 * its name in the preferences. A kept name takes the place of a new draw at the next start, and a
 * focus goes before both.
 */
#include "valueassets/ab_options.h"

#include "engine/core/preferences.h"
#include "value_assets_test.h"

namespace pinfall {
namespace {

class Options : public ValueAssetsTest {
 protected:
  static AB_Normal::Model Model(std::vector<std::pair<std::string, int>> weights) {
    AB_Normal::Model model;
    model.id = "test";
    for (auto& [name, weight] : weights) model.options.push_back({{name, weight}});
    return model;
  }
};

TEST_F(Options, WeighTheirOptionsBySumsOfTheWeightsBefore) {
  auto model = Model({{"A", 1}, {"B", 3}});
  EXPECT_EQ(model.TotalWeight(), 4);
  // B begins at 1, the weight of A, and reaches to the total of 4, so it owns three quarters of
  // the range.
  EXPECT_EQ(model.options[0].stWeight, 0);
  EXPECT_EQ(model.options[1].stWeight, 1);
  auto none = Model({{"A", 0}, {"B", 0}});
  // With no weight at all, the draw falls to the last option.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(none.RandomByWeight(), 1);
  // The sum is held at the largest int, where plain addition would overflow.
  auto huge = Model({{"A", std::numeric_limits<int>::max()}, {"B", 5}});
  EXPECT_EQ(huge.TotalWeight(), std::numeric_limits<int>::max());
  EXPECT_EQ(huge.options[1].stWeight, std::numeric_limits<int>::max());
}

TEST_F(Options, DrawInProportionToTheWeightsAndNeverAWeightOfZero) {
  auto model = Model({{"A", 0}, {"B", 1}, {"C", 3}});
  std::array<int, 3> drawn{};
  for (int draw = 0; draw < 4000; ++draw) ++drawn[model.RandomByWeight()];
  EXPECT_EQ(drawn[0], 0);
  // C has 3 of the 4 parts, so 4000 draws should give it 3000. The standard deviation is about 27,
  // which puts the bound more than five of them away.
  EXPECT_NEAR(drawn[2], 3000, 150);
}

TEST_F(Options, ReportTheFirstFlawAndZeroNegativeWeights) {
  const std::pair<AB_Normal::Model, const char*> flawed[] = {
      {Model({}), "ABModel options should not be empty!"},
      {Model({{"A", 1}, {"", 1}}), "ABModel - option name should not be null or empty, index: 1"},
      {Model({{"A", 1}, {"A", 2}}), "ABModel - option name is duplicated <A>"},
  };
  for (auto [model, warning] : flawed) {
    EXPECT_FALSE(model.Validate());
    EXPECT_TRUE(Logged(warning)) << warning;
  }
  auto negative = Model({{"A", -2}, {"B", 1}});
  EXPECT_TRUE(negative.Validate());
  EXPECT_TRUE(Logged("ABModel - option <A> has invalid weight: -2"));
  EXPECT_EQ(negative.options[0].weight, 0);
  // The first call has set the weight to 0, so this one has nothing to report. The check below
  // relies on Logged not finding again what an earlier check has seen.
  EXPECT_TRUE(negative.Validate());
  EXPECT_FALSE(Logged("invalid weight"));

  auto focused = Model({{"A", 1}, {"B", 1}});
  focused.focus = "C";
  EXPECT_FALSE(focused.Validate());
  EXPECT_TRUE(Logged("ABModel - invalid focus option <C> there are no option with that name!"));
}

TEST_F(Options, PublishTheDrawnOptionAndKeepItForTheNextStart) {
  {
    IntAsset option("option");
    BoolAsset enabled("enabled");
    Ab_EnableOption asset("ab");
    asset.option = option;
    asset.enableOption = enabled;
    asset.FromJson(R"({"id": "music", "options": [{"name": "A", "weight": 0}, {"name": "B", "weight": 1}]})");
    EXPECT_EQ(asset.RandomOption(), "B");
    // RandomOption only names an option; InitOption is what publishes it.
    EXPECT_EQ(option.Value(), 0);
    asset.InitOption();
    EXPECT_EQ(option.Value(), 1);
    EXPECT_TRUE(enabled.Value());
    EXPECT_EQ(Preferences::GetString("k42_ab.music.ab"), "B");
    ASSERT_NE(asset.current(), nullptr);
    EXPECT_EQ(asset.current()->name, "B");

    // A focus decides what is published but is not kept itself, so the preferences still say B.
    asset.model().focus = "A";
    asset.InitOption();
    EXPECT_EQ(option.Value(), 0);
    EXPECT_FALSE(enabled.Value());
    EXPECT_EQ(Preferences::GetString("k42_ab.music.ab"), "B");
  }
  Preferences::Save();
  Restart();
  IntAsset again("again");
  AB_NormalAsset next("next");
  next.option = again;
  // The weights are now the other way round: a new draw could only give A, so the 1 below comes
  // from the kept B.
  next.FromJson(R"({"id": "music", "options": [{"name": "A", "weight": 1}, {"name": "B", "weight": 0}]})");
  next.InitOption();
  EXPECT_EQ(again.Value(), 1);

  // Z is not among the options, so the kept name is passed over and A, at index 0, is published.
  Preferences::SetString("k42_ab.lost.ab", "Z");
  AB_NormalAsset lost("lost");
  lost.option = again;
  lost.FromJson(R"({"id": "lost", "options": [{"name": "A", "weight": 1}]})");
  lost.InitOption();
  EXPECT_EQ(again.Value(), 0);
}

TEST_F(Options, DrawNothingWithoutOptions) {
  AB_NormalAsset asset("empty");
  EXPECT_EQ(asset.RandomOption(), "");
  asset.InitOption();
  EXPECT_TRUE(Logged("empty: no asset to publish the option in"));
}

}  // namespace
}  // namespace pinfall
