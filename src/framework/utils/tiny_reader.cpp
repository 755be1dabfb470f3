/*
 * Turns delimited text into typed fields. `ReadRows` matches the header's names to writers in the
 * field map, sends the cells of each later line to the writers of their columns, and calls
 * `endRow` after the line, which is when `Load` takes the finished record. The writers end in the
 * `Convert` overloads, where a number that can't be parsed leaves the field at its earlier value.
 * `IGetHorizontalData` uses no map: it walks a two-column text character by character and collects
 * pairs.
 */
#include "framework/utils/tiny_reader.h"

#include "engine/core/log.h"

namespace pinfall {
namespace {

// A separator or line end as the text's last character opens nothing new.
std::vector<std::string> Lines(std::string_view content, char separator) {
  if (content.ends_with('\n') || content.ends_with(separator)) content.remove_suffix(1);
  return Split(content, '\n');
}

template <class Integer>
bool WriteInteger(Integer& field, std::optional<Integer> number, std::string_view cell) {
  if (!number) Log::Warning("Parse int fail: val {}", cell);
  // Without a number this writes the field's own value back, so a default survives a bad cell.
  field = number.value_or(field);
  return number.has_value();
}

}  // namespace

void TinyReader::ReadRows(std::string_view content, char separator, const FieldMap& fields,
                          const std::function<void()>& endRow) {
  const std::vector<std::string> lines = Lines(content, separator);
  // One slot per named column, holding `fields.end()` for a name the map lacks. The iterators stay
  // valid because the map doesn't change during the call.
  std::vector<FieldMap::const_iterator> columns;
  for (const std::string& name : Split(lines.front(), separator)) {
    if (!Trim(name).empty()) columns.push_back(fields.find(Trim(name)));
  }
  for (std::size_t row = 1; row < lines.size(); ++row) {
    const std::vector<std::string> cells = Split(lines[row], separator);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // A row may have more cells than the header has names; each extra one is reported and
      // dropped. In a shorter row the remaining fields keep their defaults.
      if (i >= columns.size()) {
        Log::Warning("Songthing wrong, value out of attribute range");
      } else if (columns[i] != fields.end()) {
        columns[i]->second(Trim(cells[i]));
      }
    }
    // The writers refer to one record that `Load` reuses, so this has to run after the row's last
    // cell and before the next row's first one: it moves the record out and puts a fresh one in
    // its place.
    endRow();
  }
}

bool TinyReader::Convert(std::string& field, std::string_view cell) {
  field = cell;
  return true;
}

bool TinyReader::Convert(int& field, std::string_view cell) {
  return WriteInteger(field, ParseInt(cell), cell);
}

bool TinyReader::Convert(std::int64_t& field, std::string_view cell) {
  return WriteInteger(field, ParseInt64(cell), cell);
}

bool TinyReader::Convert(float& field, std::string_view cell) {
  // The current culture decides how the number is written, unlike in `VectorParse`, where commas
  // part the components and the culture is fixed.
  const auto number = Culture::Current().ParseFloat(cell);
  field = number.value_or(field);
  return number.has_value();
}

bool TinyReader::Convert(bool& field, std::string_view cell) {
  const bool isTrue = EqualsIgnoreCase(cell, "true");
  if (!isTrue && !EqualsIgnoreCase(cell, "false")) return false;
  field = isTrue;
  return true;
}

bool TinyReader::Convert(std::vector<int>& field, std::string_view cell) {
  field.clear();
  for (const std::string& part : Split(cell, ',')) {
    // Parts that are no integers are left out, so "1,x,3" gives {1, 3}.
    if (const auto number = ParseInt(part)) field.push_back(*number);
  }
  return true;
}

bool TinyReader::Convert(std::vector<std::string>& field, std::string_view cell) {
  field = Split(cell, ',');
  std::erase(field, "");
  return true;
}

bool TinyReader::VectorParse(Vec3& field, std::string_view cell) {
  const std::vector<std::string> parts = Split(cell, ',');
  // Run only after the check for three parts below, which keeps the index in range. "1,x,3"
  // becomes (1, 0, 3).
  const auto number = [&](int i) { return Culture::Invariant().ParseFloat(parts[i]).value_or(0); };
  if (parts.size() == 3) field = {number(0), number(1), number(2)};
  return true;
}

Vec3 TinyReader::GetVector3(std::string_view cell) {
  Vec3 vector;
  VectorParse(vector, cell);
  return vector;
}

std::vector<TinyReader::KeyValue> TinyReader::IGetHorizontalData(std::string_view csv, char delimiter) {
  std::vector<KeyValue> pairs;
  std::string key;
  std::string value;
  bool isPastKey = false;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const bool isLast = i + 1 == csv.size();
    if (isLast) value += csv[i];
    // The last line needs no line end: the text's last character closes its pair too, so
    // "a,1\nb,2" gives two pairs.
    if (isLast || csv[i] == '\n') {
      pairs.emplace_back(Trim(std::exchange(key, {})), Trim(std::exchange(value, {})));
      isPastKey = false;
    } else if (csv[i] == delimiter) {
      isPastKey = true;
    } else {
      (isPastKey ? value : key) += csv[i];
    }
  }
  return pairs;
}

std::vector<TinyReader::KeyValue> TinyReader::GetHorizontalData(std::string_view csv, char delimiter) {
  std::vector<KeyValue> pairs = IGetHorizontalData(csv, delimiter);
  std::erase_if(pairs, [](const KeyValue& pair) { return pair.first.empty() || pair.second.empty(); });
  return pairs;
}

}  // namespace pinfall
