/*
 * Checks lists that pair their items with an index asset and a selected asset, so that moving the
 * index copies the matching item into the selection. Several tests fill _value directly, which
 * leaves the pairing to be made at the first use of the index or the list. Lists pull a bad index
 * back into range, while collections leave it standing and keep the old selection. Parsing, cached
 * membership and named lookup are covered as well.
 */
#include "valueassets/list_assets.h"

#include "engine/core/random.h"
#include "value_assets_test.h"

namespace pinfall {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

template <class T>
SharedList<T> ListOf(std::initializer_list<T> items) {
  return std::make_shared<std::vector<T>>(items);
}

class Lists : public ValueAssetsTest {
 protected:
  Lists() {
    list._value = ListOf<std::string>({"a", "b", "c"});
    list.selectedIndex = index;
    list.selectedAsset = selected;
    // This back link is what lets a read of the index bind the list first.
    index.parentAsset = list;
  }

  ListStringAsset list{"list"};
  IntAsset index{"index"};
  StringAsset selected{"selected"};
};

TEST_F(Lists, BindAtTheFirstUseOfTheirIndexAndKeepItInRange) {
  // Written past the setter: binding starts over at 0, so the 2 is lost and "a" is selected.
  index._value = 2;
  EXPECT_EQ(index.Value(), 0);
  EXPECT_EQ(selected.Value(), "a");
  index.Set(7);
  EXPECT_EQ(index.Value(), 2);
  EXPECT_EQ(selected.Value(), "c");
  EXPECT_EQ(index.max, 2);
  index.Set(-3);
  EXPECT_EQ(index.Value(), 0);
  EXPECT_EQ(selected.Value(), "a");
}

TEST_F(Lists, PickAnotherIndexAtRandomOrWalkOneShuffledOrder) {
  ListStringAsset pair("pair");
  IntAsset pairIndex("pairIndex");
  StringAsset pairSelected("pairSelected");
  pair._value = ListOf<std::string>({"x", "y"});
  pair.selectedIndex = pairIndex;
  pair.selectedAsset = pairSelected;
  // With two items the other index is the sole choice, so a random pick still alternates
  // predictably from 0.
  for (int expected : {1, 0, 1, 0}) {
    pair.Randomize1();
    EXPECT_EQ(pairIndex.Value(), expected);
  }
  EXPECT_EQ(pairSelected.Value(), "x");

  ListIntAsset four("four");
  IntAsset fourIndex("fourIndex");
  IntAsset fourSelected("fourSelected");
  four._value = ListOf({10, 20, 30, 40});
  four.selectedIndex = fourIndex;
  four.selectedAsset = fourSelected;
  std::vector<int> visited;
  for (int call = 0; call < 5; ++call) {
    four.Randomize();
    visited.push_back(fourIndex.Value());
  }
  EXPECT_THAT(std::set(visited.begin(), visited.begin() + 4), ElementsAre(0, 1, 2, 3));
  // The fifth call wraps to the start of the same shuffled order instead of shuffling again.
  EXPECT_EQ(visited[4], visited[0]);
  EXPECT_TRUE(Logged("Generated: "));

  ListIntAsset one("one");
  IntAsset oneIndex("oneIndex");
  one._value = ListOf({5});
  one.selectedIndex = oneIndex;
  one.selectedAsset = fourSelected;
  one.Randomize();
  // There is no other index to pick, so the call has to return with 0 rather than search on.
  one.Randomize1();
  EXPECT_EQ(oneIndex.Value(), 0);

  ListIntAsset empty("empty");
  empty.selectedIndex = oneIndex;
  empty.Randomize();
  empty.Randomize1();
  EXPECT_EQ(oneIndex.Value(), 0);
}

TEST_F(Lists, ReadSheetTextAsItemsSeparatedBySemicolons) {
  ListIntAsset numbers("numbers");
  // The unreadable x becomes 0, and so does the blank piece after the last semicolon of "5;". The
  // string list below drops blank pieces instead.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"1;x;3", {1, 0, 3}}, {"5;", {5, 0}}, {"", {5, 0}}};
  for (const auto& [text, items] : cases) {
    numbers.FromString(text);
    EXPECT_EQ(*numbers.Value(), items) << text;
  }

  IntAsset total("total");
  list.TotalItems = total;
  const SharedList<std::string> old = list.Value();
  list.FromString(" a ; ;b;");
  EXPECT_THAT(*list.Value(), ElementsAre("a", "b"));
  // The list handed out earlier is emptied and a new one takes its place, so a holder of the old
  // pointer does not see the new items.
  EXPECT_THAT(*old, IsEmpty());
  EXPECT_EQ(total.Value(), 2);

  ColorCollectionAsset colors("colors");
  colors.FromString("#FF0000;oops;#0f08");
  // Four-digit colours double their digits: 8 becomes 88 in hexadecimal, which is 136 of 255. The
  // unreadable piece turns white.
  EXPECT_THAT(*colors.Value(), ElementsAre(Color{1, 0, 0, 1}, kWhite, Color{0, 1, 0, 136.0f / 255}));

  FloatCollectionAsset reals("reals");
  reals.FromString("0.5;q");
  EXPECT_THAT(*reals.Value(), ElementsAre(0.5f, 0));
}

TEST_F(Lists, AnswerMembershipFromTheirCacheFromTheStart) {
  ListColorAsset colors("colors");
  colors.enableCache = true;
  // Bypasses Add, so the first Contains has to take the cache's content from the list.
  colors._value = ListOf({kWhite});
  EXPECT_TRUE(colors.Contains(kWhite));
  colors.Add(kBlack);
  colors.Remove(kWhite);
  EXPECT_FALSE(colors.Contains(kWhite));
  EXPECT_TRUE(colors.Contains(kBlack));
  colors.RemoveAt(5);
  colors.RemoveAt(-1);
  colors.RemoveAt(0);
  EXPECT_EQ(colors.Count(), 0);
  EXPECT_EQ(colors[3], kClear);
  EXPECT_TRUE(Logged("colors: no element at 3"));
}

TEST_F(Lists, StartEmptyWhenNoListWasAuthored) {
  ListIntAsset numbers("numbers");
  numbers.Add(3);
  numbers.Add(4);
  numbers.Remove(3);
  EXPECT_EQ(numbers.Count(), 1);
  EXPECT_TRUE(numbers.Contains(4));

  FloatCollectionAsset reals("reals");
  ASSERT_NE(reals.Value(), nullptr);
  EXPECT_THAT(*reals.Value(), IsEmpty());
}

TEST_F(Lists, LetCollectionsRefuseAnIndexPastTheEnd) {
  FloatCollectionAsset reals("reals");
  IntAsset realIndex("realIndex");
  FloatAsset real("real");
  reals.selectedIndex = realIndex;
  reals.selectedAsset = real;
  reals.FromJson("[1.5, 2.5, 3.5]");
  EXPECT_EQ(real.Value(), 1.5f);
  realIndex.Set(2);
  EXPECT_EQ(real.Value(), 3.5f);
  realIndex.Set(7);
  EXPECT_TRUE(Logged("Invalid Index 7"));
  // The refused index keeps its 7, while the selection stays at the item for index 2.
  EXPECT_EQ(realIndex.Value(), 7);
  EXPECT_EQ(real.Value(), 3.5f);
  EXPECT_EQ(realIndex.max, 0);
}

TEST_F(Lists, FindEmbeddedObjectsByNameAndVersion) {
  Tracked first;
  Tracked second;
  EmbedCollection collection;
  collection.Add({{first, "a"}, {second, "a"}, {nullptr, "b"}});
  EXPECT_EQ(collection.TryGetData("a", 1), &first);
  EXPECT_TRUE(Logged("Duplicated item: a"));
  // The second "a" is dropped as a duplicate, not stored as version 2.
  EXPECT_EQ(collection.TryGetData("a", 2), nullptr);
  EXPECT_EQ(collection.TryGetData("b", 1), nullptr);
}

}  // namespace
}  // namespace pinfall
