/*
 * Pins down how XReader turns delimited text into typed values and records. The tests go from the
 * parts to the whole: splitting lines, converting single texts, loading a table whose first line
 * names the columns, and reading one record from name and value lines. Row is the target type for
 * the record tests, and Logged shows which failures leave a message as well as a default.
 */
#include "valueassets/x_reader.h"

#include "value_assets_test.h"
#include "valueassets/typed_assets.h"

namespace pinfall {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class Reader : public ValueAssetsTest {};

struct Row {
  std::string name;
  int level = 0;
  float speed = 0;
  bool hard = false;
  LoaderState state = LoaderState::Idle;
  std::vector<std::string> tags;
  std::vector<int> steps;
  Vec3 at;

  // Lets a column headed "lvl" fill level. InitField puts this name in the alias map, while
  // "level" stays in the field map, so both headers work.
  static constexpr std::array kAliases{XName{"lvl", "level"}};
  PINFALL_FIELDS(name, level, speed, hard, state, tags, steps, at)
};

TEST_F(Reader, SplitsLinesAtTheFirstDelimiterAndDropsTheRest) {
  // A second delimiter disappears but the text after it stays, so "a\tb\tc" gives the value "bc".
  // A blank line between two others makes an empty record, while a final newline adds none.
  const std::pair<const char*, std::vector<HorizontalRecord>> cases[] = {
      {"a\tb\tc", {{"a", "bc"}}},
      {"level", {{"level", ""}}},
      {"", {}},
      {"a\tb\n", {{"a", "b"}}},
      {"speed\t3\r\nname\tBob", {{"speed", "3"}, {"name", "Bob"}}},
      {"a\t\tb\n\n x \t y ", {{"a", "b"}, {"", ""}, {"x", "y"}}},
  };
  for (const auto& [text, records] : cases)
    EXPECT_EQ(XReader::GetHorizontalData(text, '\t'), records) << text;
}

TEST_F(Reader, ConvertsTextsToValuesOfEachType) {
  // An unreadable number gives 0 and a log line, whereas an unreadable bool, enum or Vec2 gives an
  // any with no value.
  EXPECT_EQ(std::any_cast<int>(XReader::GetValue<int>("abc")), 0);
  EXPECT_TRUE(Logged("Parse int fail: val abc"));
  EXPECT_EQ(std::any_cast<float>(XReader::GetValue<float>("1,234.5")), 1234.5f);
  EXPECT_EQ(std::any_cast<float>(XReader::GetValue<float>("x")), 0);
  EXPECT_TRUE(Logged("Parse float fail: val x"));
  EXPECT_TRUE(std::any_cast<bool>(XReader::GetValue<bool>("1")));
  EXPECT_FALSE(std::any_cast<bool>(XReader::GetValue<bool>("0")));
  EXPECT_FALSE(XReader::GetValue<bool>("true").has_value());
  // Empty text gives a bool false even when an int was asked for, so any_cast<int> would throw
  // here. A string is the exception and stays an empty string.
  EXPECT_FALSE(std::any_cast<bool>(XReader::GetValue<int>("")));
  EXPECT_EQ(std::any_cast<std::string>(XReader::GetValue<std::string>("")), "");
  EXPECT_EQ(std::any_cast<LoaderState>(XReader::GetValue<LoaderState>("Cancel")), LoaderState::Cancel);
  EXPECT_FALSE(XReader::GetValue<LoaderState>("Nope").has_value());
  EXPECT_FALSE(XReader::GetValue<Vec2>("1,2").has_value());
  // With two parts instead of three the whole vector is zero, but one bad part among three zeroes
  // only itself.
  EXPECT_EQ(XReader::GetVector3("1,2"), Vec3{});
  EXPECT_EQ(XReader::GetVector3("1,x,3"), (Vec3{1, 0, 3}));
}

TEST_F(Reader, LoadsTablesByColumnNamesAndAliases) {
  const auto rows = XReader::Load<Row>(
      "name, lvl ,speed,hard,state,tags,steps,at\n"
      "a,3,1.5,1,Complete,x;y;,1;q;2,1;2;3\n"
      "\n"
      "b,x,,true,Bad",
      ',', ';');
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 3u);
  const Row& a = (*rows)[0];
  EXPECT_EQ(a.name, "a");
  EXPECT_EQ(a.level, 3);
  EXPECT_EQ(a.speed, 1.5f);
  EXPECT_TRUE(a.hard);
  EXPECT_EQ(a.state, LoaderState::Complete);
  // The closing semicolon makes an empty last tag, while the unreadable "q" is left out of steps
  // instead of becoming 0.
  EXPECT_THAT(a.tags, ElementsAre("x", "y", ""));
  EXPECT_THAT(a.steps, ElementsAre(1, 2));
  // The blank line counts as a row with default values, which is why three rows are expected.
  EXPECT_EQ((*rows)[1].name, "");
  const Row& b = (*rows)[2];
  EXPECT_EQ(b.level, 0);
  EXPECT_FALSE(b.hard);
  EXPECT_EQ(b.state, LoaderState::Idle);
  EXPECT_TRUE(Logged("Parse int fail: val x"));

  EXPECT_EQ(XReader::Load<Row>("name,level\n1,2", ',')->size(), 1u);
  EXPECT_EQ(XReader::Load<Row>("name,level\n1,2\n3,4", ',')->size(), 2u);
  // A cell beyond the last column is logged, and its row is still kept.
  EXPECT_EQ(XReader::Load<Row>("name,level\n1,2,9", ',')->size(), 1u);
  EXPECT_TRUE(Logged("Songthing wrong, value out of attribute range"));
  EXPECT_FALSE(XReader::Load<Row>("", ','));
}

TEST_F(Reader, MapsEachFieldByItsNameAndItsAliases) {
  XReader::FieldMap<Row> fields;
  XReader::FieldMap<Row> aliases;
  XReader::InitField<Row>(fields, aliases);
  std::vector<std::string> names;
  for (const auto& [name, field] : fields) names.push_back(name);
  EXPECT_THAT(names, UnorderedElementsAre("name", "level", "speed", "hard", "state", "tags", "steps", "at"));
  ASSERT_EQ(aliases.size(), 1u);
  Row row;
  EXPECT_TRUE(aliases.at("lvl")(row, "4", ','));
  // The failed read must leave the 4 set through the alias in place, as the check of level below
  // shows.
  EXPECT_FALSE(fields.at("level")(row, "x", ','));
  EXPECT_TRUE(fields.at("tags")(row, "a;b", ';'));
  EXPECT_EQ(row.level, 4);
  EXPECT_THAT(row.tags, ElementsAre("a", "b"));
}

TEST_F(Reader, LoadsOneRecordFromLinesButNotAnUnendedLast) {
  // The speed line has no newline after it, so it isn't read and speed keeps its default of 0.
  // Load does accept such a last row.
  const Row row = XReader::LoadVerticleData<Row>("name:a\nlvl:1\nspeed:2", ':');
  EXPECT_EQ(row.name, "a");
  EXPECT_EQ(row.level, 1);
  EXPECT_EQ(row.speed, 0);
}

TEST_F(Reader, KeepsMapsOfMapsThatGrowOnlyWhenRead) {
  MultiKeyDictionary<std::string, int, float> map;
  EXPECT_FALSE(map.ContainsKey("a", 1));
  EXPECT_TRUE(map.empty());
  // Reading through operator[] inserts an empty inner map, so the size becomes 1. ContainsKey
  // looks without inserting.
  EXPECT_THAT(map["a"], IsEmpty());
  EXPECT_EQ(map.size(), 1u);
  map["a"][1] = 2;
  EXPECT_TRUE(map.ContainsKey("a", 1));
}

}  // namespace
}  // namespace pinfall
