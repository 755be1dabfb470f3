/*
 * Checks a panel that builds editing controls for value assets, and a text that mirrors an asset's
 * value. Switching the panel object on creates a header per group, followed by controls that carry
 * their asset's name. Values flow both ways: a slider or toggle writes its asset, and a control
 * reads its asset again when its group opens. The display tests cover money formatting and
 * following an asset until the display is destroyed.
 */
#include "valueassets/tweak_panel.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "value_assets_test.h"
#include "valueassets/tweak_controls.h"
#include "valueassets/tweak_layout.h"

namespace pinfall {
namespace {

using ::testing::ElementsAre;

class Panel : public ValueAssetsTest {
 protected:
  Panel() {
    number.min = 0;
    number.max = 10;
    number.Set(5);
    real.min = 0;
    real.max = 10;
    SceneObject& root = SceneObject::Create("Panel");
    root.SetActive(false);
    AssetConfigGroup& panel = root.Add<AssetConfigGroup>();
    panel.btnGroupPrefab = TweakGroupHeaderTemplate();
    // The text asset and the null handle get no control, so the first group yields just two.
    panel.groups = {{"ONE", {flag, text, number, Handle<Asset>()}}, {"TWO", {real}}};
    root.SetActive(true);
    Step();
    // Points into the panel's own vector, so groups must not grow or shrink while it is in use.
    group = &panel.groups[0];
  }

  template <class T>
  static T& Control(const std::string& name) {
    // Folded controls are not found and the result is dereferenced unchecked, so the group must be
    // open.
    return Scenes::FindObject(name)->Require<T>();
  }

  BoolAsset flag{"flag"};
  StringAsset text{"text"};
  IntAsset number{"number"};
  FloatAsset real{"real"};
  VariableGroup* group = nullptr;
};

TEST_F(Panel, MakesAHeaderAndAControlForEachAssetKindThatHasOne) {
  SceneObject& root = *Scenes::FindObject("Panel");
  std::vector<std::string> children;
  for (SceneObject* child : root.Children()) children.push_back(child->name);
  EXPECT_THAT(children, ElementsAre("TweakGroupHeader", "flag", "number", "TweakGroupHeader", "real"));
  EXPECT_EQ(group->_txtGroupName->text, "ONE");
  EXPECT_EQ(Control<VIntSlider>("number").labelTf->text, "number");
}

TEST_F(Panel, FoldsAGroupAndReadsItsAssetsAgainWhenItOpens) {
  Button& header = *Scenes::FindObject("Panel")->Child(0).Get<Button>();
  header.onClick.Raise();
  EXPECT_FALSE(Scenes::FindObject("flag"));
  EXPECT_TRUE(Scenes::FindObject("real"));
  flag.Set(true);
  number.Set(8);
  // Both assets changed while their controls were hidden; opening has to show the new values.
  header.onClick.Raise();
  EXPECT_TRUE(Control<VToggle>("flag").toggle->IsOn());
  EXPECT_EQ(Control<VIntSlider>("number").slider->Value(), 8);
  Control<VToggle>("flag").toggle->SetIsOn(false);
  EXPECT_FALSE(flag.Value());
}

TEST_F(Panel, SnapsWholeNumbersAndRevertsToTheValueFoundWhenShown) {
  VIntSlider& control = Control<VIntSlider>("number");
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  const std::pair<float, int> moves[] = {{3.4f, 3}, {10, 10}, {2.5f, 2}, {3.5f, 4}};
  for (const auto& [position, written] : moves) {
    control.slider->SetValue(position);
    EXPECT_EQ(number.Value(), written) << position;
    EXPECT_EQ(control.valueTf->text, std::to_string(written));
    EXPECT_EQ(control.slider->Value(), written);
  }
  control.OnClickRevert();
  EXPECT_EQ(number.Value(), 5);
  EXPECT_EQ(control.slider->Value(), 5);
}

TEST_F(Panel, StepsFloatsByTheirRange) {
  VSlider& control = Control<VSlider>("real");
  EXPECT_EQ(control.accuracy, 10);
  // Accuracy is the number of steps per unit, so 0.25 * 10 is 2.5, rounded to the even 2 and
  // written as 0.2. The slider keeps its raw position, unlike the whole-number one.
  const std::pair<float, float> moves[] = {{2.34f, 2.3f}, {0.25f, 0.2f}, {0.75f, 0.8f}};
  for (const auto& [position, written] : moves) {
    control.slider->SetValue(position);
    EXPECT_EQ(real.Value(), written) << position;
    EXPECT_EQ(control.slider->Value(), position);
  }
  control.OnClickRevert();
  EXPECT_EQ(real.Value(), 0);

  // Small ranges get finer steps: 0.5 has 1000 per unit, while 1000 moves in tens. A range of 0
  // falls back to 1.
  const std::pair<float, float> ranges[] = {{1, 100}, {0.5f, 1000}, {100, 1}, {1000, 0.1f}, {0, 1}};
  for (const auto& [range, accuracy] : ranges) {
    FloatAsset other("other");
    other.max = range;
    SceneObject& copy = Instantiate(*LoadControlTemplate("Editor_VSlider"));
    copy.Require<VSlider>().SetAsset(other);
    Step();
    EXPECT_FLOAT_EQ(copy.Require<VSlider>().accuracy, accuracy) << range;
    // Goes before other leaves scope, as the control is bound to it.
    DestroyNow(copy);
  }
}

TEST_F(Panel, RefusesAnAssetOfAnotherKind) {
  EXPECT_THROW(Control<VToggle>("flag").SetAsset(number), std::bad_cast);
  EXPECT_FALSE(LoadControlTemplate("Editor_VColor"));
}

class ValueDisplay : public ValueAssetsTest {
 protected:
  Text& Show(Asset& asset, bool formatCurrency) {
    SceneObject& object = SceneObject::Create("Display");
    object.SetActive(false);
    Text& text = AddText(object, "Text", "", {});
    ValueToTextSetter& setter = object.Add<ValueToTextSetter>();
    setter.text = text;
    setter.asset = asset;
    setter.formatCurrency = formatCurrency;
    object.SetActive(true);
    return text;
  }
};

TEST_F(ValueDisplay, ShortensAmountsOfMoney) {
  // Digits are grouped up to at least 9,999,999; the larger amounts here are shortened to whole
  // millions, and the negative one shows as 0.
  const std::pair<double, const char*> amounts[] = {
      {1234, "1,234"}, {12'345'678, "12M"}, {2'147'483'647, "2,147M"}, {9'999'999, "9,999,999"}, {0, "0"},
      {-5, "0"}};
  for (const auto& [amount, text] : amounts)
    EXPECT_EQ(ValueToTextSetter::FormatCurrency(amount), text) << amount;
}

TEST_F(ValueDisplay, FollowsItsAssetUntilItGoes) {
  IntAsset coins("coins");
  coins.Set(1234);
  Text& money = Show(coins, true);
  EXPECT_EQ(money.text, "1,234");
  coins.Set(12'345'678);
  EXPECT_EQ(money.text, "12M");

  FloatAsset real("real");
  real.Set(2.5f);
  EXPECT_EQ(Show(real, true).text, "2.5");
  // The setter sits on the text's parent, so this removes both; the later Set must not reach them.
  DestroyNow(*money.Object().Parent());
  EXPECT_NO_THROW(coins.Set(3));
}

}  // namespace
}  // namespace pinfall
