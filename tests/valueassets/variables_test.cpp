/*
 * Checks values that are looked up indirectly: a variable that is a constant or an asset, a
 * platform text, a text picked by a control asset, and a colour composed of four float assets. The
 * picked text is resolved when read, so swapping or destroying the control shows in the next read.
 * The colour and its channels bind at first use and from then on carry changes in both directions.
 */
#include "valueassets/variables.h"

#include <optional>

#include "value_assets_test.h"

namespace pinfall {
namespace {

using ::testing::ElementsAre;

class Variables : public ValueAssetsTest {};

TEST_F(Variables, ReadTheirConstantOrTheirAsset) {
  FloatAsset asset("f");
  asset.Set(7);
  V::Float variable{.constValue = 2.5f, .assetValue = asset};
  EXPECT_EQ(static_cast<float>(variable), 2.5f);
  variable.mode = VariableMode::Asset;
  EXPECT_EQ(static_cast<float>(variable), 7);
  variable.assetValue = nullptr;
  EXPECT_EQ(static_cast<float>(variable), 0);
  EXPECT_TRUE(Logged("Variable without an asset"));
}

TEST_F(Variables, KeepPlatformTextsApartFromTheAnnouncements) {
  PlatformStringAsset text("p");
  Heard<std::string> heard;
  text.AddListener(&heard, &Heard<std::string>::OnChange);
  // Writes the platform's own field and leaves the listeners uncalled.
  text.Set("android");
  EXPECT_EQ(text.Value(), "android");
  EXPECT_EQ(text.info.android_Value, "android");
  EXPECT_TRUE(heard.values.empty());
}

TEST_F(Variables, PickTheOptionThatTheirControlChooses) {
  BoolAsset control("control");
  StringAsset first("first");
  StringAsset second("second");
  first.Set("one");
  second.Set("two");
  StringVariation variation("v");
  variation.info.control = control;
  variation.info.listOptions = {first, second};
  EXPECT_EQ(variation.Value(), "one");
  control.Set(true);
  EXPECT_EQ(variation.Value(), "two");

  IntAsset index("index");
  // A bool control picks option 0 or 1; an int serves as the index itself, and 5 is past the two
  // options.
  index.Set(5);
  variation.info.control = index;
  EXPECT_EQ(variation.Value(), "");
  EXPECT_TRUE(Logged("no option at index 5"));

  FloatAsset real("real");
  real.Set(1.5f);
  variation.info.control = real;
  // Logged clears the log, so the second round proves that the warning comes again with a repeated
  // read.
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(variation.Value(), "");
    EXPECT_TRUE(Logged("ControlVI should not be null: 1.5"));
  }

  std::optional<BoolAsset> doomed(std::in_place, "doomed");
  variation.info.control = *doomed;
  EXPECT_EQ(variation.Value(), "one");
  doomed.reset();
  // The successor takes the same storage and holds true; a handle that followed the address would
  // give "two".
  doomed.emplace("successor").Set(true);
  EXPECT_EQ(variation.Value(), "");
  EXPECT_TRUE(Logged("ControlVI should not be null: "));

  Heard<std::string> heard;
  variation.info.control = control;
  variation.AddListener(&heard, &Heard<std::string>::OnChange);
  // The given text is discarded, and listeners hear the current choice instead.
  variation.Set("ignored");
  EXPECT_THAT(heard.values, ElementsAre("two"));
}

class ComposedColor : public Variables {
 protected:
  ComposedColor() {
    for (FloatAsset* channel : {&r, &g, &b, &a}) {
      channel->parentAsset = color;
      channel->AddListener(&channels, &Heard<float>::OnChange);
    }
    color.r = r;
    color.g = g;
    color.b = b;
    color.a = a;
    // Set directly, so nothing reaches the channels until the first use of one binds them.
    color._value = {0.1f, 0.2f, 0.3f, 1};
    color.AddListener(&heard, &Heard<Color>::OnChange);
  }

  FloatAsset r{"r"}, g{"g"}, b{"b"}, a{"a"};
  ColorCA color{"color"};
  Heard<Color> heard;
  Heard<float> channels;
};

TEST_F(ComposedColor, CopiesItselfIntoItsChannelsAtTheFirstUseOfOne) {
  EXPECT_EQ(g.Value(), 0.2f);
  EXPECT_EQ(r.Value(), 0.1f);
  EXPECT_EQ(a.Value(), 1);
  EXPECT_TRUE(heard.values.empty());
  // Connecting again must not double the listeners: the one Set below gives one announcement.
  color.ConnectChildren();
  g.Set(0.5f);
  EXPECT_THAT(heard.values, ElementsAre(Color{0.1f, 0.5f, 0.3f, 1}));
}

TEST_F(ComposedColor, KeepsItsChannelsInStepWithWhatIsWritten) {
  r.Value();
  const Color written{0.9f, 0.8f, 0.7f, 0.6f};
  color.Set(written);
  EXPECT_EQ(color.Value(), written);
  EXPECT_EQ((Color{r.Value(), g.Value(), b.Value(), a.Value()}), written);
  // Looks at the last announcement alone, leaving open how many came before it.
  EXPECT_EQ(heard.values.back(), written);
  heard.values.clear();
  color.Set(written);
  EXPECT_TRUE(heard.values.empty());
}

}  // namespace
}  // namespace pinfall
