#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/culture.h"
#include "engine/core/math.h"
#include "engine/core/record.h"

namespace pinfall {

// A second column name for a field. A record lists them beside its fields:
//
//   void TinyNames(auto&& visit) { visit(TinyName{"Level id"}, id); }
struct TinyName {
  std::string_view Name;
};

// Reads tables whose first line names the columns. Bad cells never throw. Any thread.
class TinyReader {
 public:
  using KeyValue = std::pair<std::string, std::string>;
  // What writes a cell into a field, by column name.
  using FieldMap = std::map<std::string, std::function<void(std::string_view)>, std::less<>>;

  // A record for each line after the first; nothing for an empty text. Unknown columns are skipped.
  template <RecordType T>
  static std::optional<std::vector<T>> Load(std::string_view content, char separateChar) {
    if (content.empty()) return std::nullopt;
    T record{};
    FieldMap fields;
    FieldMap aliases;
    InitField(record, fields, aliases);
    fields.merge(aliases);

    std::vector<T> records;
    ReadRows(content, separateChar, fields, [&] { records.push_back(std::exchange(record, T{})); });
    return records;
  }

  // The maps write into `record`.
  template <RecordType T>
  static void InitField(T& record, FieldMap& fieldMapper, FieldMap& customAttrMapper) {
    const auto enter = [](FieldMap& map, std::string_view name, auto& field) {
      map.emplace(Trim(name), [&field](std::string_view cell) { ParseField(field, cell); });
    };
    ForEachField(record, [&](std::string_view name, auto& field) { enter(fieldMapper, name, field); });
    const auto enterAlias = [&](TinyName alias, auto& field) { enter(customAttrMapper, alias.Name, field); };
    if constexpr (requires { record.TinyNames(enterAlias); }) record.TinyNames(enterAlias);
  }

  // False when the field stays as it was: the cell is empty or wrong, or a table can't hold the type.
  template <class Field>
  static bool ParseField(Field& field, std::string_view cell) {
    if (cell.empty() && !std::is_same_v<Field, std::string>) return false;
    return Convert(field, cell);
  }

  // "x,y,z" with decimal points; a part that is no number counts as 0. Any other count of parts is ignored.
  static bool VectorParse(Vec3& field, std::string_view cell);
  static Vec3 GetVector3(std::string_view cell);

  // A two-column text as trimmed pairs, without those that lack a key or a value.
  static std::vector<KeyValue> GetHorizontalData(std::string_view csv, char delimiter);
  // A pair for every line, empty ones too.
  static std::vector<KeyValue> IGetHorizontalData(std::string_view csv, char delimiter);

 private:
  static void ReadRows(std::string_view content, char separator, const FieldMap& fields,
                       const std::function<void()>& endRow);

  static bool Convert(std::string& field, std::string_view cell);
  static bool Convert(int& field, std::string_view cell);
  static bool Convert(std::int64_t& field, std::string_view cell);
  static bool Convert(float& field, std::string_view cell);
  static bool Convert(bool& field, std::string_view cell);
  static bool Convert(Vec3& field, std::string_view cell) { return VectorParse(field, cell); }
  static bool Convert(std::vector<int>& field, std::string_view cell);
  static bool Convert(std::vector<std::string>& field, std::string_view cell);

  template <class Field>
  static bool Convert(std::optional<Field>& field, std::string_view cell) {
    Field value{};
    if (!Convert(value, cell)) return false;
    field = std::move(value);
    return true;
  }

  template <class Field>
  static bool Convert(Field& field, std::string_view cell) {
    if constexpr (std::is_enum_v<Field>) {
      std::optional<Field> member;
      if constexpr (NamedEnum<Field>) member = ParseEnum<Field>(cell);
      if (const auto number = ParseInt(cell)) member = static_cast<Field>(*number);
      field = member.value_or(field);
      return member.has_value();
    }
    return false;
  }
};

}  // namespace pinfall
