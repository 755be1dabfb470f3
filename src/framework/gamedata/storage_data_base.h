#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/preferences.h"
#include "engine/core/record_json.h"

namespace pinfall {

// Base of the records that are kept as one JSON text in the preference store.
class StorageDataBase {
 public:
  static constexpr std::string_view saveName = "StorageData";

  // Reaches the disk at once.
  template <RecordType T>
  static void SaveData(const T& record, std::string_view name = saveName) {
    Preferences::SetString(name, ToJSonString(record));
    Preferences::Save();
  }

  // Nothing when the key is absent. Throws `JsonError` for a text that can't be read.
  template <RecordType T>
  static std::optional<T> LoadData(std::string_view name = saveName) {
    if (!Preferences::HasKey(name)) return std::nullopt;
    return FromJSonString<T>(Preferences::GetString(name));
  }

  // Compact, and without nulls: an empty optional is written as its type's default.
  template <RecordType T>
  static std::string ToJSonString(const T& record) {
    return ToJson(record, Absent::AsDefault).Dump();
  }

  // Fields that the text lacks, or gives a value of the wrong type, keep their defaults.
  template <RecordType T>
  static T FromJSonString(std::string_view json) {
    return FromJson<T>(Json::Parse(json), Mismatch::KeepDefault);
  }

  // Moves a text that can't be read to a key of its own, so that the next save does not destroy it.
  static void SetAside(std::string_view name, std::string_view reason);
};

}  // namespace pinfall
