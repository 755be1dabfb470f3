#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/record.h"
#include "engine/core/strings.h"

namespace pinfall {

// Names a record's field a second time, for tables whose columns use another name: a record lists its
// aliases beside its fields, `static constexpr std::array kAliases{XName{"lvl", "level"}}`.
struct XName {
  std::string_view name;
  std::string_view field;

  std::string_view Name() const { return name; }
};

// One line of a two-column text.
struct HorizontalRecord {
  std::string key;
  std::string value;

  bool operator==(const HorizontalRecord&) const = default;
};

// The library's reader of texts: two-column sheets, single values, and tables of records.
class XReader {
 public:
  static constexpr char EndLine = '\n';

  // Sets one field of any record of type T from the text of a cell; false when the text does not fit it.
  template <RecordType T>
  using FieldSetter = std::function<bool(T& record, std::string_view value, char separateCharList)>;
  template <RecordType T>
  using FieldMap = std::map<std::string, FieldSetter<T>, std::less<>>;

  // A number in the current culture, group marks allowed. Nothing for any other text.
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);

  // The value that a text gives for `T`, or nothing. Numbers that do not parse are 0, with a warning; a flag
  // takes one character, "1" for true; any type but text reads an empty text as the flag false.
  template <class T>
  static std::any GetValue(std::string_view text);
  // Three numbers separated by ","; (0, 0, 0) unless there are exactly three parts.
  static Vec3 GetVector3(std::string_view text);

  // The (key, value) of each line, both trimmed: the key ends at the first delimiter, and later delimiters
  // are dropped. An empty text has no lines, and a last line feed adds none.
  static std::vector<HorizontalRecord> GetHorizontalData(std::string_view text, char delimiter);

  // Reads a table whose first row names the columns into records, or nothing for an empty text. Lists in
  // cells are split at `separateCharList`.
  template <RecordType T>
  static std::optional<std::vector<T>> Load(std::string_view content, char separateChar,
                                            char separateCharList = ',');
  // One record written as lines of a field's name, the separator and its value.
  template <RecordType T>
  static T LoadVerticleData(std::string_view content, char separateChar);

  // Sets a record's field from the text of a cell. False when the text does not fit the field.
  template <class Field>
  static bool ParseField(Field& field, std::string_view value, char separateCharList);
  static bool VectorParse(Vec3& field, std::string_view text);

  // Adds each field of T under its trimmed name to `fieldMapper`, and under each trimmed alias that
  // `T::kAliases` gives it to `customAttrMapper`. A repeated name or alias takes the later field.
  template <RecordType T>
  static void InitField(FieldMap<T>& fieldMapper, FieldMap<T>& customAttrMapper);

 private:
  template <class T>
  static std::optional<T> ParseEnum(std::string_view text);
  // The field in place `index` of T's fields.
  template <RecordType T>
  static FieldSetter<T> FieldAt(std::size_t index);
  // A name is looked up among the fields first, then among the aliases.
  template <RecordType T>
  static bool ParseNamed(T& record, const FieldMap<T>& fields, const FieldMap<T>& aliases,
                         std::string_view name, std::string_view value, char separateCharList);
};

// A map of maps. Reading the inner map of a missing key adds it, empty.
template <class T1, class T2, class T3>
class MultiKeyDictionary : public std::map<T1, std::map<T2, T3>> {
 public:
  std::map<T2, T3>& operator[](const T1& key) { return std::map<T1, std::map<T2, T3>>::operator[](key); }
  bool ContainsKey(const T1& key1, const T2& key2) const {
    const auto inner = this->find(key1);
    return inner != this->end() && inner->second.contains(key2);
  }
  using std::map<T1, std::map<T2, T3>>::contains;
};

template <class T>
std::optional<T> XReader::ParseEnum(std::string_view text) {
  if constexpr (NamedEnum<T>) {
    if (const auto named = ::pinfall::ParseEnum<T>(text)) return named;
    const std::vector<std::string> names = Split(text, ',');
    if (names.size() > 1) {
      std::underlying_type_t<T> combined = 0;
      for (const std::string& name : names) {
        const auto part = ::pinfall::ParseEnum<T>(Trim(name));
        if (!part) return std::nullopt;
        combined |= static_cast<std::underlying_type_t<T>>(*part);
      }
      return static_cast<T>(combined);
    }
  }
  if (const auto number = ParseInt(text)) return static_cast<T>(*number);
  return std::nullopt;
}

template <class T>
std::any XReader::GetValue(std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else {
    if (text.empty()) return false;
    if constexpr (std::is_same_v<T, int>) {
      const auto number = ParseInt(text);
      if (!number) Log::Warning("Parse int fail: val {}", text);
      return number.value_or(0);
    } else if constexpr (std::is_same_v<T, float>) {
      const auto number = ParseFloat(text);
      if (!number) Log::Warning("Parse float fail: val {}", text);
      return number.value_or(0.0f);
    } else if constexpr (std::is_same_v<T, bool>) {
      if (text.size() == 1) return text == "1";
      return {};
    } else if constexpr (std::is_same_v<T, Vec3>) {
      return GetVector3(text);
    } else if constexpr (std::is_enum_v<T>) {
      if (const auto value = ParseEnum<T>(text)) return *value;
      return {};
    } else {
      return {};
    }
  }
}

template <class Field>
bool XReader::ParseField(Field& field, std::string_view value, char separateCharList) {
  if constexpr (std::is_same_v<Field, std::string>) {
    field = std::string(value);
    return true;
  } else {
    if (value.empty()) return false;
    if constexpr (std::is_same_v<Field, int>) {
      const auto number = ParseInt(value);
      if (!number) {
        Log::Warning("Parse int fail: val {}", value);
        return false;
      }
      field = *number;
      return true;
    } else if constexpr (std::is_same_v<Field, float>) {
      const auto number = ParseFloat(value);
      if (number) field = *number;
      return number.has_value();
    } else if constexpr (std::is_same_v<Field, bool>) {
      if (value.size() != 1) return false;
      field = value == "1";
      return true;
    } else if constexpr (std::is_same_v<Field, Vec3>) {
      VectorParse(field, value);
      return true;
    } else if constexpr (std::is_enum_v<Field>) {
      const auto parsed = ParseEnum<Field>(value);
      if (parsed) field = *parsed;
      return parsed.has_value();
    } else if constexpr (std::is_same_v<Field, std::vector<std::string>>) {
      field = Split(value, separateCharList);
      return true;
    } else if constexpr (std::is_same_v<Field, std::vector<int>> ||
                         std::is_same_v<Field, std::vector<float>>) {
      field.clear();
      for (const std::string& part : Split(value, separateCharList)) {
        if constexpr (std::is_same_v<Field, std::vector<int>>) {
          if (const auto number = ParseInt(part)) field.push_back(*number);
        } else if (const auto number = ParseFloat(part)) {
          field.push_back(*number);
        }
      }
      return true;
    } else if constexpr (requires {
                           typename Field::value_type;
                           field.push_back({});
                         }) {
      Log::Warning("Unsupported type: {}", ShortTypeName(typeid(typename Field::value_type)));
      return false;
    } else {
      return false;
    }
  }
}

template <RecordType T>
void XReader::InitField(FieldMap<T>& fieldMapper, FieldMap<T>& customAttrMapper) {
  T probe{};
  FieldMap<T> fields;
  std::size_t index = 0;
  ForEachField(probe,
               [&](std::string_view name, auto&) { fields[std::string(Trim(name))] = FieldAt<T>(index++); });
  if constexpr (requires { T::kAliases; }) {
    for (const XName& alias : T::kAliases) {
      const std::string key(Trim(alias.Name()));
      if (customAttrMapper.contains(key)) {
        Log::Info("Dupplicated custome name! Field: XName <---> CustomName: {}", key);
      } else {
        Log::Info("Add new Field: XName - CustomName: {}", key);
      }
      if (const auto field = fields.find(Trim(alias.field)); field != fields.end())
        customAttrMapper[key] = field->second;
    }
  }
  for (auto& [name, field] : fields) fieldMapper[name] = std::move(field);
}

template <RecordType T>
XReader::FieldSetter<T> XReader::FieldAt(std::size_t index) {
  return [index](T& record, std::string_view value, char separateCharList) {
    std::size_t at = 0;
    bool set = false;
    ForEachField(record, [&](std::string_view, auto& slot) {
      if (at++ == index) set = ParseField(slot, value, separateCharList);
    });
    return set;
  };
}

template <RecordType T>
bool XReader::ParseNamed(T& record, const FieldMap<T>& fields, const FieldMap<T>& aliases,
                         std::string_view name, std::string_view value, char separateCharList) {
  if (const auto field = fields.find(name); field != fields.end())
    return field->second(record, value, separateCharList);
  if (const auto alias = aliases.find(name); alias != aliases.end())
    return alias->second(record, value, separateCharList);
  return false;
}

template <RecordType T>
std::optional<std::vector<T>> XReader::Load(std::string_view content, char separateChar,
                                            char separateCharList) {
  if (content.empty()) return std::nullopt;
  FieldMap<T> fields;
  FieldMap<T> aliases;
  InitField<T>(fields, aliases);
  std::vector<std::string> columns;
  std::vector<T> records;
  bool header = true;
  T record{};
  std::size_t cellIndex = 0;
  std::string cell;
  const auto closeCell = [&] {
    const std::string trimmed(Trim(cell));
    cell.clear();
    if (header) {
      if (!trimmed.empty()) columns.push_back(trimmed);
    } else if (cellIndex >= columns.size()) {
      Log::Warning("Songthing wrong, value out of attribute range");
    } else {
      ParseNamed(record, fields, aliases, columns[cellIndex], trimmed, separateCharList);
    }
    ++cellIndex;
  };
  const auto closeRow = [&] {
    if (!header) records.push_back(std::exchange(record, T{}));
    header = false;
    cellIndex = 0;
  };
  for (std::size_t i = 0; i < content.size(); ++i) {
    const char c = content[i];
    const bool last = i + 1 == content.size();
    if (c == separateChar) {
      closeCell();
      if (last) closeRow();
    } else if (c == EndLine) {
      closeCell();
      closeRow();
    } else {
      cell += c;
      if (last) {
        closeCell();
        closeRow();
      }
    }
  }
  return records;
}

template <RecordType T>
T XReader::LoadVerticleData(std::string_view content, char separateChar) {
  if (content.empty()) return T{};
  FieldMap<T> fields;
  FieldMap<T> aliases;
  InitField<T>(fields, aliases);
  T record{};
  bool beforeSeparator = true;
  std::string name;
  std::string value;
  for (const char c : content) {
    if (c == separateChar) {
      beforeSeparator = false;
    } else if (c == EndLine) {
      ParseNamed(record, fields, aliases, name, value, ',');
      name.clear();
      value.clear();
      beforeSeparator = true;
    } else {
      (beforeSeparator ? name : value) += c;
    }
  }
  return record;
}

}  // namespace pinfall
