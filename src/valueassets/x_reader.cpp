/*
 * Reads numbers and vectors in the current culture, and splits two-column text into key and value
 * pairs in one pass.
 */
#include "valueassets/x_reader.h"

namespace pinfall {
namespace {

// Group marks may stand anywhere among the digits, as people type them.
std::string WithoutGroupMarks(std::string_view text) {
  std::string kept(text);
  std::erase(kept, Culture::Current().groupMark);
  return kept;
}

}  // namespace

std::optional<float> XReader::ParseFloat(std::string_view text) {
  return Culture::Current().ParseFloat(WithoutGroupMarks(text));
}

std::optional<double> XReader::ParseDouble(std::string_view text) {
  return Culture::Current().ParseDouble(WithoutGroupMarks(text));
}

Vec3 XReader::GetVector3(std::string_view text) {
  Vec3 vector;
  VectorParse(vector, text);
  return vector;
}

bool XReader::VectorParse(Vec3& field, std::string_view text) {
  const std::vector<std::string> parts = Split(text, ',');
  // With another number of parts the field stays untouched. With three, a part that does not parse
  // becomes 0 and the call still succeeds.
  if (parts.size() != 3) return false;
  const auto number = [&](int index) { return Culture::Current().ParseFloat(parts[index]).value_or(0.0f); };
  field = {number(0), number(1), number(2)};
  return true;
}

std::vector<HorizontalRecord> XReader::GetHorizontalData(std::string_view text, char delimiter) {
  std::vector<HorizontalRecord> records;
  std::string key;
  std::string value;
  bool delimited = false;
  // Also resets the state for the next line. A blank line still yields a record, with empty key
  // and value.
  const auto close = [&] {
    records.push_back({std::string(Trim(key)), std::string(Trim(value))});
    key.clear();
    value.clear();
    delimited = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == EndLine) {
      close();
      continue;
    }
    if (c == delimiter) {
      // The delimiter itself is never stored, so with ":" the line "a:b:c" gives key "a" and value
      // "bc".
      delimited = true;
    } else {
      (delimited ? value : key) += c;
    }
    // Closes a last line that has no line feed, even one ending in the delimiter.
    if (i + 1 == text.size()) close();
  }
  return records;
}

}  // namespace pinfall
