#pragma once

#include <cmath>
#include <limits>
#include <map>

#include "engine/core/json.h"
#include "engine/core/record.h"

// JSON for records and for what their fields hold: flags, numbers, texts, enumerations, `Json`, optionals,
// vectors, maps with text keys, and other records.

namespace pinfall {

// How an empty optional is written.
enum class Absent { AsNull, AsDefault };
// What reading does with a field whose value has the wrong type or does not fit.
enum class Mismatch { Throw, KeepDefault };

namespace detail {
template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;
}  // namespace detail

// Enumerations are written as their numbers.
template <class T>
Json ToJson(const T& value, Absent absent = Absent::AsNull) {
  if constexpr (RecordType<T>) {
    Json::Object members;
    ForEachField(value, [&](std::string_view name, const auto& field) {
      members.push_back({std::string(name), ToJson(field, absent)});
    });
    return members;
  } else if constexpr (detail::kIs<T, std::optional>) {
    if (value) return ToJson(*value, absent);
    return absent == Absent::AsNull ? Json() : ToJson(typename T::value_type{}, absent);
  } else if constexpr (detail::kIs<T, std::vector>) {
    Json::Array items;
    for (const typename T::value_type& item : value) items.push_back(ToJson(item, absent));
    return items;
  } else if constexpr (detail::kIs<T, std::map>) {
    Json::Object members;
    for (const auto& [name, item] : value) members.push_back({name, ToJson(item, absent)});
    return members;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(value);
  } else {
    return value;
  }
}

template <class T>
T FromJson(const Json& json, Mismatch mismatch = Mismatch::Throw);

// Replaces, whole, each field that the object names. Other fields stay, and other members are ignored.
template <RecordType T>
void ReadFields(const Json& json, T& record, Mismatch mismatch = Mismatch::Throw) {
  if (!json.IsObject()) throw JsonError("expected an object");
  ForEachField(record, [&]<class Field>(std::string_view name, Field& field) {
    const Json* member = json.Find(name);
    try {
      if (member) field = FromJson<Field>(*member, mismatch);
    } catch (const JsonError& error) {
      if (mismatch == Mismatch::Throw) throw JsonError(std::string(name) + ": " + error.what());
    }
  });
}

// Throws `JsonError`. Null reads as an empty optional, text, list or map; a named enumeration is read from
// its name or its number.
template <class T>
T FromJson(const Json& json, Mismatch mismatch) {
  T value{};
  if constexpr (RecordType<T>) {
    ReadFields(json, value, mismatch);
  } else if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::is_integral_v<T>) {
    if (!std::in_range<T>(json.AsInt())) throw JsonError("out of range");
    value = static_cast<T>(json.AsInt());
  } else if constexpr (std::is_floating_point_v<T>) {
    if (std::abs(json.AsDouble()) > std::numeric_limits<T>::max()) throw JsonError("out of range");
    value = static_cast<T>(json.AsDouble());
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      if (const auto named = json.IsString() ? ParseEnum<T>(json.AsString()) : std::nullopt) return *named;
    }
    value = static_cast<T>(FromJson<std::underlying_type_t<T>>(json));
  } else if (json.IsNull()) {
    return value;
  } else if constexpr (detail::kIs<T, std::optional>) {
    value = FromJson<typename T::value_type>(json, mismatch);
  } else if constexpr (detail::kIs<T, std::vector>) {
    for (const Json& item : json.AsArray()) value.push_back(FromJson<typename T::value_type>(item, mismatch));
  } else if constexpr (detail::kIs<T, std::map>) {
    for (const auto& [name, item] : json.AsObject())
      value[name] = FromJson<typename T::mapped_type>(item, mismatch);
  } else {
    value = json.AsString();
  }
  return value;
}

}  // namespace pinfall
