/*
 * Tests the typed value assets: which slot a value lives in for each mode, who hears of a change
 * and when, and how values are filled from sheet cells, typed text and json and written out again.
 * The listeners note the values announced to them and count plain actions, so a test can tell a
 * missing call from a repeated one. Bad input mostly ends in a log line and not in an exception,
 * which is why many checks look at both the value and the log.
 */
#include "value_assets_test.h"
#include "valueassets/typed_assets.h"

namespace pinfall {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Assets : public ValueAssetsTest {};

TEST_F(Assets, StartFromTheirModesSlotAndAnnounceOnlyChanges) {
  // A runtime asset keeps its value apart from _value: it starts at 0 and not at the authored 5,
  // and Set leaves that 5 alone.
  IntAsset runtime("runtime");
  runtime.mode = AssetMode::Runtime;
  runtime._value = 5;
  EXPECT_EQ(runtime.Value(), 0);
  runtime.Set(3);
  EXPECT_EQ(runtime._value, 5);

  IntAsset persistent("persistent");
  persistent._value = 5;
  Heard<int> heard;
  persistent.AddListener(&heard, &Heard<int>::OnChange);
  // The same callback added twice is still called once, as the single 6 below shows.
  persistent.AddListener(&heard, &Heard<int>::OnChange);
  persistent.AddListenner(&heard, &Heard<int>::OnAction);
  // The asset holds 5 already, so this announces nothing.
  persistent.Set(5);
  persistent.Set(6);
  EXPECT_THAT(heard.values, ElementsAre(6));
  EXPECT_EQ(heard.actions, 1);

  // Without the check a value equal to the held one is announced as well, hence the second 6.
  persistent.ShouldCheckChange = false;
  persistent.Set(6);
  persistent.RemoveListener(&heard, &Heard<int>::OnChange);
  // Removing a callback that is gone does nothing. The action was not removed, so it also counts
  // the 7 and reaches 3.
  persistent.RemoveListener(&heard, &Heard<int>::OnChange);
  persistent.Set(7);
  EXPECT_THAT(heard.values, ElementsAre(6, 6));
  EXPECT_EQ(heard.actions, 3);
  EXPECT_EQ(persistent._value, 7);
}

TEST_F(Assets, AnnounceTheValueThatAReadGivesAndStopAtAFailingCallback) {
  struct Failing : Tracked {
    void OnChange(const int&) { throw std::runtime_error("no"); }
  } failing;
  IntAsset asset("a");
  Heard<int> later;
  asset.AddListener(&failing, &Failing::OnChange);
  asset.AddListener(&later, &Heard<int>::OnChange);
  asset.AddListenner(&later, &Heard<int>::OnAction);
  // The value is stored before the callbacks run, so it is 4 although the first listener throws.
  // The exception leaves Set, and the callbacks after it, of both sorts, are not reached.
  EXPECT_THROW(asset.Set(4), std::runtime_error);
  EXPECT_EQ(asset.Value(), 4);
  EXPECT_THAT(later.values, IsEmpty());
  EXPECT_EQ(later.actions, 0);
}

TEST_F(Assets, TakeAListenerAddedDuringAnAnnouncementFromTheNextOne) {
  struct Adder : Tracked {
    IntAsset* asset = nullptr;
    Heard<int>* heard = nullptr;
    void OnChange(const int&) { asset->AddListener(heard, &Heard<int>::OnChange); }
  } adder;
  IntAsset asset("a");
  Heard<int> heard;
  adder.asset = &asset;
  adder.heard = &heard;
  asset.AddListener(&adder, &Adder::OnChange);
  // The listener that is added while this 1 is announced must not hear it. At the 2 it is added
  // once more, which as a duplicate changes nothing, so it hears the 2 once.
  asset.Set(1);
  EXPECT_THAT(heard.values, IsEmpty());
  asset.Set(2);
  EXPECT_THAT(heard.values, ElementsAre(2));
}

TEST_F(Assets, WarnOfASecondInitAndOfAModeThatIsNone) {
  IntAsset asset("speed");
  asset.Init();
  asset.Init();
  EXPECT_TRUE(Logged("speed ---> Inited before"));
  // No slot belongs to this mode, so Set warns and announces nothing.
  asset.mode = static_cast<AssetMode>(7);
  Heard<int> heard;
  asset.AddListener(&heard, &Heard<int>::OnChange);
  asset.Set(3);
  EXPECT_TRUE(Logged("Something wrong - unsupported mode: 7"));
  EXPECT_THAT(heard.values, IsEmpty());
}

TEST_F(Assets, DeriveVariableNamesOnceFromTheirNames) {
  // Dots are dropped and the letter after one is raised. Two dots in a row act as one, a leading
  // dot raises the first letter, and a trailing one has nothing to raise.
  const std::pair<const char*, const char*> cases[] = {{"a.bc.d", "aBcD"}, {"a..b", "aB"},
                                                       {".x", "X"},        {"x.", "x"},
                                                       {"plain", "plain"}, {"game.speed", "gameSpeed"}};
  for (const auto& [name, variable] : cases) EXPECT_EQ(Asset::StringToVariableName(name), variable) << name;

  IntAsset asset("game.speed");
  EXPECT_EQ(asset.getAssetVariableName(), "gameSpeed");
  // The variable name is kept from the first request, so a later change of the name does not reach
  // it.
  asset.name = "other";
  EXPECT_EQ(asset.getAssetVariableName(), "gameSpeed");
  EXPECT_EQ(IntAsset("a.b.c").CacheName(), "a_b_c");
}

TEST_F(Assets, ReadAsTheDefaultWhenMissing) {
  Handle<BoolAsset> flag;
  Handle<IntAsset> number;
  Handle<ColorAsset> color;
  Handle<Color2Asset> pair;
  EXPECT_FALSE(ValueOf(flag));
  EXPECT_EQ(ValueOf(number), 0);
  EXPECT_EQ(ValueOf(color), kClear);
  EXPECT_EQ(ValueOf(pair), nullptr);
  {
    IntAsset gone("gone");
    gone.Set(4);
    number = gone;
    EXPECT_EQ(ValueOf(number), 4);
  }
  // A handle to a destroyed asset reads as a missing one and gives the default again.
  EXPECT_EQ(ValueOf(number), 0);
}

TEST_F(Assets, FillFromSheetCellsByTheirTypesRules) {
  IntAsset number("n");
  number.FromString(" 7 ");
  EXPECT_EQ(number.Value(), 7);
  // Unreadable text replaces the 7 with 0, while the empty text below leaves the value as it was.
  number.FromString("abc");
  EXPECT_EQ(number.Value(), 0);
  EXPECT_TRUE(Logged("Parse int fail: val abc"));
  number.Set(3);
  number.FromString("");
  EXPECT_TRUE(Logged("n: Invalid value - should not be null or empty!"));
  // Blanks pass the check for empty text but hold no number, so the cast throws before the 3 is
  // replaced.
  EXPECT_THROW(number.FromString("   "), std::bad_any_cast);
  EXPECT_EQ(number.Value(), 3);

  BoolAsset flag("f");
  // The second 1 raises the flag again, so that the x after it is seen to lower it.
  const std::pair<const char*, bool> flags[] = {{"1", true}, {"0", false}, {"1", true}, {"x", false}};
  for (const auto& [text, value] : flags) {
    flag.FromString(text);
    EXPECT_EQ(flag.Value(), value) << text;
  }
  flag.Set(true);
  // A single character is read as a flag, so x meant false. The four of this word are reported
  // instead and leave the flag raised.
  flag.FromString("true");
  EXPECT_TRUE(flag.Value());
  EXPECT_TRUE(Logged("f: Parse fail, value [true] name [f] value length [4]: "));
  flag.FromString("  ");
  EXPECT_FALSE(flag.Value());

  StringAsset text("t");
  text.FromString("  hi there ");
  EXPECT_EQ(text.Value(), "hi there");
  text.FromString("   ");
  EXPECT_EQ(text.Value(), "");

  Vector3Asset vector("v");
  // A component that can't be read becomes 0 by itself, but a missing one makes the whole vector
  // zero.
  vector.FromString("1,x,3");
  EXPECT_EQ(vector.Value(), (Vec3{1, 0, 3}));
  vector.FromString("1,2");
  EXPECT_EQ(vector.Value(), Vec3{});

  LoaderStateAsset state("s");
  state.FromString("Complete");
  EXPECT_EQ(state.Value(), LoaderState::Complete);
  // A state is given by its name or by its number. Names must match in case, so the lower-case
  // word below fails and leaves Progress.
  state.FromString("2");
  EXPECT_EQ(state.Value(), LoaderState::Progress);
  state.FromString("complete");
  EXPECT_EQ(state.Value(), LoaderState::Progress);
  EXPECT_TRUE(Logged("Parse fail"));

  ColorAsset color("c");
  // A single color takes no cell text, not even a well-formed one, and stays as it was.
  color.FromString("#ff0000");
  EXPECT_EQ(color.Value(), kClear);
  EXPECT_TRUE(Logged("c: Parse fail"));
}

TEST_F(Assets, TakeTypedTextOrReportWhyNot) {
  IntAsset number("n");
  number.Set(4);
  number.SetValue("12");
  EXPECT_EQ(number.Value(), 12);
  number.SetValue("twelve");
  EXPECT_EQ(number.Value(), 0);
  number.Set(4);
  // Empty text is reported and leaves a number alone, while the string asset below takes it as a
  // value.
  number.SetValue("");
  EXPECT_EQ(number.Value(), 4);
  EXPECT_TRUE(Logged("Value cannot be empty"));

  StringAsset text("t");
  text.Set("x");
  text.SetValue("");
  EXPECT_EQ(text.Value(), "");

  BoolAsset flag("f");
  // Typed text has no rule for flags, so even the 1 that a sheet cell may hold changes nothing.
  flag.SetValue("1");
  EXPECT_FALSE(flag.Value());
  EXPECT_TRUE(Logged("Unsupported value with type: bool"));

  FloatAsset real("r");
  real.SetValue("2.5");
  EXPECT_EQ(real.Value(), 2.5f);

  struct Failing : Tracked {
    void OnChange(const int&) { throw std::invalid_argument("no"); }
  } failing;
  number.AddListener(&failing, &Failing::OnChange);
  // The exception that would leave Set does not leave SetValue, and the 8 is stored all the same.
  EXPECT_NO_THROW(number.SetValue("8"));
  EXPECT_EQ(number.Value(), 8);
}

TEST_F(Assets, WriteTextsAndJsonThatReadBack) {
  ColorAsset color("c");
  color.Set({1, 0.5f, 0.25f, 1});
  EXPECT_EQ(color.ToString(), "RGBA(1.000, 0.500, 0.250, 1.000)");
  ColorAsset copy("copy");
  copy.FromOtherAsset(color);
  EXPECT_EQ(copy.Value(), color.Value());

  Vector2Asset vector("v");
  vector.Set({1.5f, -2});
  EXPECT_EQ(vector.ToString(), "(1.50, -2.00)");
  Vector2Asset vectorCopy("w");
  vectorCopy.FromJson(vector.ToJson());
  EXPECT_EQ(vectorCopy.Value(), vector.Value());

  BoolAsset flag("f");
  flag.Set(true);
  EXPECT_EQ(flag.ToJson(), "True");
  EXPECT_EQ(flag.ToString(), "True");
  // Case and the blanks around a word don't matter, and yes counts as true.
  const std::pair<const char*, bool> jsons[] = {{" TRUE ", true}, {"yes", true}, {"False", false}};
  for (const auto& [text, value] : jsons) {
    flag.FromJson(text);
    EXPECT_EQ(flag.Value(), value) << text;
  }

  IntAsset number("n");
  number.FromJson("");
  EXPECT_TRUE(Logged("Invalid json - should not be null or empty!"));
  // Broken json is logged and not thrown.
  number.FromJson("[1");
  EXPECT_TRUE(Logged("parse json error: "));
  number.FromJson("42");
  EXPECT_EQ(number.Value(), 42);

  Color2Asset pair("p");
  // Without a record to describe, the text is the asset's own name.
  pair.Set(nullptr);
  EXPECT_EQ(pair.ToString(), "p");
  LoaderStateAsset state("s");
  state.Set(LoaderState::Timeout);
  EXPECT_EQ(state.ToString(), "Timeout");
  // A state without a name is written as its number.
  state.Set(static_cast<LoaderState>(40));
  EXPECT_EQ(state.ToString(), "40");

  Asset plain("plain");
  plain.FromJson("{}");
  EXPECT_TRUE(Logged("Child class of Asset should override FromJson()"));
  EXPECT_EQ(plain.ToString(), R"({"name":"plain","mode":0})");
}

TEST_F(Assets, ReadSheetFloatsWithADotWhateverTheCulture) {
  // With these marks a reader bound to the culture would take the dot of 1.5 for a group mark.
  // Sheets are read with the dot as decimal mark, and the comma is then skipped as a group mark,
  // so 1,5 gives 15.
  Culture::SetCurrent({.decimalMark = ',', .groupMark = '.'});
  FloatAsset real("r");
  real.FromString("1.5");
  EXPECT_EQ(real.Value(), 1.5f);
  real.FromString("1,5");
  EXPECT_EQ(real.Value(), 15);
  real.FromString("");
  EXPECT_EQ(real.Value(), 15);
  EXPECT_TRUE(Logged("Parse error: "));
  real.FromString("fast");
  EXPECT_TRUE(Logged("Parse error: fast"));
  // The marks are set for the program and not for one asset, so the defaults are put back for what
  // runs next.
  Culture::SetCurrent({});
}

TEST_F(Assets, CountUpAndDownOnceEachWithoutRangeOrOverflow) {
  IntAsset number("n");
  // Counting is not held by max, so the step from 4 still reaches 5.
  number.max = 4;
  number.Set(4);
  Heard<int> heard;
  number.AddListener(&heard, &Heard<int>::OnChange);
  ++number;
  // The outer step works on the asset that the inner one returns, so 4 and 3 are announced one
  // after the other.
  --(--number);
  EXPECT_THAT(heard.values, ElementsAre(5, 4, 3));
  // At either end of int the step is dropped, since it would overflow.
  number.Set(std::numeric_limits<int>::max());
  ++number;
  EXPECT_EQ(number.Value(), std::numeric_limits<int>::max());
  number.Set(std::numeric_limits<int>::min());
  --number;
  EXPECT_EQ(number.Value(), std::numeric_limits<int>::min());
}

TEST_F(Assets, OfferTheirIndexToSelectors) {
  BoolAsset flag("f");
  IntAsset number("n");
  EXPECT_EQ(flag.GetVariationIndex(), 0);
  flag.Set(true);
  number.Set(3);
  EXPECT_EQ(flag.GetVariationIndex(), 1);
  EXPECT_EQ(number.GetVariationIndex(), 3);
}

TEST_F(Assets, StartClipsEmptyAndShareRecordsByIdentity) {
  AudioClipAsset clip("clip");
  // The authored clip is not where the asset starts: it comes up empty, and the listener hears of
  // that once although nothing has called Set.
  clip._value = {"tap"};
  Heard<AudioClip> heard;
  clip.AddListener(&heard, &Heard<AudioClip>::OnChange);
  EXPECT_FALSE(clip.Value());
  EXPECT_EQ(heard.values.size(), 1u);

  Color2Asset pair("p");
  Heard<std::shared_ptr<Color2>> pairs;
  pair.AddListener(&pairs, &Heard<std::shared_ptr<Color2>>::OnChange);
  auto record = std::make_shared<Color2>();
  pair.Set(record);
  // Records are compared by pointer, so setting the same one after this edit announces nothing.
  // NotifyChange announces it by hand, and an equal copy counts as a change, which makes 1 + 1 + 1
  // = 3.
  record->Top = kWhite;
  pair.Set(record);
  EXPECT_EQ(pairs.values.size(), 1u);
  pair.NotifyChange();
  pair.Set(std::make_shared<Color2>(*record));
  EXPECT_EQ(pairs.values.size(), 3u);

  Color2Asset runtime("r");
  // In either mode an asset that was never set gives a clear record and not null, so its colors
  // can be read at once.
  runtime.mode = AssetMode::Runtime;
  ASSERT_NE(runtime.Value(), nullptr);
  EXPECT_EQ(runtime.Value()->Top, kClear);
  Color2Asset authored("a");
  ASSERT_NE(authored.Value(), nullptr);
  EXPECT_EQ(authored.Value()->Bottom, kClear);
}

TEST_F(Assets, ConnectTheirParentOrReportOneThatComposesNothing) {
  IntAsset parent("parent");
  IntAsset child("child");
  child.parentAsset = parent;
  // An int asset can't compose a value for a child, so the first read throws. The parent is tried
  // only once, and the second read gives the child's own 0.
  EXPECT_THROW(child.Value(), AssetTypeError);
  EXPECT_EQ(child.Value(), 0);
}

}  // namespace
}  // namespace pinfall
