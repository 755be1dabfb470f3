/*
 * Checks how records turn into JSON and back, what the JSON parser refuses, and how numbers and
 * dates are read and written by culture. Outer extends Inner, so its text starts with the base's
 * fields. Its defaults differ from those of a plain Inner, which shows where a missing value was
 * filled in from.
 */
#include <gtest/gtest.h>

#include "engine/core/culture.h"
#include "engine/core/record_json.h"

namespace pinfall {
namespace {

struct Inner {
  int count = 5;
  std::string id;
  PINFALL_FIELDS(count, id)
};

struct Outer : Inner {
  float share = 0.1f;
  double whole = 2;
  std::vector<Inner> list{{1, "built-in"}};
  std::optional<Inner> extra;
  PINFALL_DERIVED_FIELDS(Inner, share, whole, list, extra)
};

TEST(Record, IsWrittenInOrderWithShortNumbers) {
  const std::string head =
      R"({"count":5,"id":"","share":0.1,"whole":2.0,"list":[{"count":1,"id":"built-in"}],)";
  EXPECT_EQ(ToJson(Outer{}).Dump(), head + R"("extra":null})");
  // An absent optional is written here as a default Inner, with count 5, instead of null.
  EXPECT_EQ(ToJson(Outer{}, Absent::AsDefault).Dump(), head + R"("extra":{"count":5,"id":""}})");
}

TEST(Record, ReadingReplacesNamedFieldsWhole) {
  // The new list replaces the built-in one, so its element has Inner's count of 5 and not the
  // built-in 1. 7.0 is accepted as an int because it has no fraction.
  const auto read =
      FromJson<Outer>(Json::Parse(R"({"list":[{"id":"a"}],"unknown":1,"extra":{"count":7.0}})"));
  EXPECT_EQ(ToJson(read.list).Dump(), R"([{"count":5,"id":"a"}])");
  EXPECT_EQ(read.extra->count, 7);
  EXPECT_EQ(read.share, 0.1f);
}

TEST(Record, AValueThatDoesNotFitThrowsOrKeepsTheDefault) {
  // 3000000000 is beyond int and 1e300 beyond float; the others have the wrong kind of value.
  for (const std::string member : {R"("count":"7")", R"("count":3000000000)", R"("count":1.5)",
                                   R"("count":null)", R"("share":1e300)", R"("list":{})"}) {
    const Json json = Json::Parse("{" + member + R"(,"id":"kept"})");
    EXPECT_THROW(FromJson<Outer>(json), JsonError) << member;
    Outer expected;
    expected.id = "kept";
    EXPECT_EQ(ToJson(FromJson<Outer>(json, Mismatch::KeepDefault)), ToJson(expected)) << member;
  }
}

TEST(Json, RefusesBrokenAndBottomlessTexts) {
  // The last text nests 100000 arrays, enough to exhaust the stack of a parser that recurses
  // without a limit.
  for (const std::string& text :
       {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string("1e999"),
        std::string(100000, '[') + std::string(100000, ']')}) {
    EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 20);
  }
}

TEST(Culture, ReadsAndWritesItsOwnMarks) {
  const Culture german{',', '.', DateOrder::DayMonthYear};
  EXPECT_EQ(german.ParseFloat(" +0,5e1 "), 5.0f);
  EXPECT_EQ(german.FormatGrouped(-1234567.5, 2), "-1.234.567,50");
  // The invariant culture reads the month first, so this is 7 January, written back day first.
  EXPECT_EQ(german.Format(*Culture::Invariant().ParseDate("01/07/2026")), "07/01/2026 00:00:00");
  EXPECT_FALSE(german.ParseDate("30/02/2026"));
  for (const char* text : {"0.5", "", "nan", "inf", "1x", "+-1"})
    EXPECT_FALSE(german.ParseFloat(text)) << text;
  EXPECT_FALSE(ParseInt("2147483648"));
}

}  // namespace
}  // namespace pinfall
