/*
 * Feeds small pipe-separated texts to TinyReader and checks the rows, pairs and log lines that
 * come out. Row lists its fields with PINFALL_FIELDS, gives name a second heading through
 * TinyNames, and has some defaults other than zero, so a cell that was not applied can be told
 * from one read as zero. Read unwraps the optional result, so a text that loads nothing has to go
 * to TinyReader::Load directly.
 */
#include "framework/utils/tiny_reader.h"

#include "support/engine_test.h"

namespace pinfall {
namespace {

enum class Reward { None, Ticket, Hammer };
constexpr auto EnumNames(Reward) {
  return std::array{EnumEntry{Reward::Ticket, "Ticket"}, EnumEntry{Reward::Hammer, "Hammer"}};
}

struct Row {
  int id = -1;
  std::string name = "unnamed";
  std::int64_t big = 0;
  float weight = 9;
  bool hard = false;
  Vec3 at;
  Reward reward = Reward::None;
  std::optional<std::vector<int>> counts;
  std::vector<std::string> tags;

  PINFALL_FIELDS(id, name, big, weight, hard, at, reward, counts, tags)
  void TinyNames(auto&& visit) { visit(TinyName{" Title "}, name); }
};

std::vector<Row> Read(std::string_view text) { return TinyReader::Load<Row>(text, '|').value(); }

using TinyReaderTest = EngineTest;

TEST_F(TinyReaderTest, FillsEveryKindOfField) {
  const auto rows = Read(
      "id|Title|big|weight|hard|at|reward|counts|tags|unknown\r\n"
      " 3 | abc |5000000000|0.5|TRUE|0.5,x,2|Hammer|1,x,3|a,, b|?\r\n"
      "x||y|z|yes|1,2|hammer|||\n"
      "4|||||| 1");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(std::tie(rows[0].id, rows[0].name, rows[0].big), std::tuple(3, "abc", 5000000000));
  EXPECT_EQ(std::tie(rows[0].weight, rows[0].hard, rows[0].reward), std::tuple(0.5f, true, Reward::Hammer));
  // A bad component becomes 0 in its place, while a bad number in counts is dropped and the list
  // gets shorter.
  EXPECT_EQ(rows[0].at, (Vec3{0.5f, 0, 2}));
  EXPECT_EQ(rows[0].counts, (std::vector{1, 3}));
  EXPECT_EQ(rows[0].tags, (std::vector<std::string>{"a", " b"}));

  // The cell x leaves id at its default of -1, but an empty name cell does overwrite "unnamed".
  EXPECT_EQ(std::tie(rows[1].id, rows[1].name, rows[1].big), std::tuple(-1, "", 0));
  EXPECT_EQ(std::tie(rows[1].weight, rows[1].hard, rows[1].reward), std::tuple(9.0f, false, Reward::None));
  EXPECT_EQ(rows[1].at, Vec3{});
  EXPECT_FALSE(rows[1].counts);
  EXPECT_TRUE(WasLogged("Parse int fail: val x"));
  // An enum may also be given by its number, here 1 for Ticket. Its names are matched by case, so
  // hammer gave None above.
  EXPECT_EQ(rows[2].reward, Reward::Ticket);
}

TEST_F(TinyReaderTest, SplitsLinesAndCells) {
  const struct {
    const char* text;
    const char* rows;
  } cases[] = {
      {"id|name", ""},
      {"id|name\n", ""},
      {"id|name\n1|a\n", "1a "},
      {"id|name\n1\n\n2|b", "1unnamed -1unnamed 2b "},
      {"id|name\n1|", "1unnamed "},
      {"id|name\n1|\n", "1 "},
      {"name|Title\na|b", "-1b "},
      {"id||name\n1|shifted|lost", "1shifted "},
  };
  for (const auto& [text, expected] : cases) {
    // Checked before each text, so that only the last one, whose third cell has no heading left,
    // can have logged the message.
    EXPECT_FALSE(WasLogged("Songthing wrong, value out of attribute range")) << "before " << text;
    std::string rows;
    for (const Row& row : Read(text)) rows += std::to_string(row.id) + row.name + ' ';
    EXPECT_EQ(rows, expected) << text;
  }
  EXPECT_TRUE(WasLogged("Songthing wrong, value out of attribute range"));
  EXPECT_FALSE(TinyReader::Load<Row>("", '|'));
}

TEST_F(TinyReaderTest, FloatsFollowTheCultureAndVectorsDoNot) {
  Culture::SetCurrent({.decimalMark = ',', .groupMark = '.'});
  const auto rows = Read("weight|at\n0.5|0.5,1,2\n0,25");
  // With a comma as decimal mark 0.5 is no valid float, so weight keeps its default of 9.
  EXPECT_EQ(rows[0].weight, 9);
  EXPECT_EQ(rows[0].at, (Vec3{0.5f, 1, 2}));
  EXPECT_EQ(rows[1].weight, 0.25f);
}

TEST_F(TinyReaderTest, ReadsTwoColumnsAsPairs) {
  const char* text = " a |1|2\n\nlonely\nb|3";
  // The cells after the key are joined, so 1 and 2 give "12".
  EXPECT_EQ(TinyReader::GetHorizontalData(text, '|'),
            (std::vector<TinyReader::KeyValue>{{"a", "12"}, {"b", "3"}}));
  EXPECT_EQ(TinyReader::IGetHorizontalData(text, '|').size(), 4u);
}

}  // namespace
}  // namespace pinfall
