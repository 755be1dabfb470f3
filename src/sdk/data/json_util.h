#pragma once

#include "engine/core/calendar.h"
#include "engine/core/record_json.h"
#include "sdk/data/ordered_map.h"

namespace pinfall::sdk {

// A text that is written as null until it is set.
using NullableText = std::optional<std::string>;
// Names with values of any type.
using ValueMap = OrderedMap<Json>;

struct JsonSettings {
  bool enumsAsNames = false;
};

// The SDK's JSON: the engine's, with dates and ordered maps, and with a reader as forgiving as values typed
// into a web console need. The type that is read is always the caller's: a "$type" member is plain data.
class JsonUtil {
 public:
  // Compact, with nulls, and with a decimal point in every floating-point number.
  template <class T>
  static std::string ToJson(const T& value, JsonSettings settings = {}) {
    return Write(ToValue(value, settings));
  }

  // Throws `JsonError`.
  template <class T>
  static T FromJson(std::string_view text) {
    return FromValue<T>(Json::Parse(text));
  }
  template <class T>
  static std::optional<T> TryFromJson(std::string_view text) {
    try {
      return FromJson<T>(text);
    } catch (const JsonError&) {
      return std::nullopt;
    }
  }

  template <class T>
  static Json ToValue(const T& value, JsonSettings settings = {});

  // A field is filled by the member of its name, else by one that differs only in letter case. Numbers and
  // flags are read from texts too, and texts from those.
  template <class T>
  static T FromValue(const Json& json);

 private:
  static std::string Write(const Json& json);
  static std::string WriteDate(LocalTime face, UtcTime time);
  static UtcTime ReadDate(const Json& json);
  static const Json* FindMember(const Json& object, std::string_view name);
  static Json AsFlag(const Json& json);
  static Json AsNumber(const Json& json);
  static std::string AsText(const Json& json);
};

template <class T>
Json JsonUtil::ToValue(const T& value, JsonSettings settings) {
  if constexpr (RecordType<T>) {
    Json::Object members;
    ForEachField(value, [&](std::string_view name, const auto& field) {
      members.push_back({std::string(name), ToValue(field, settings)});
    });
    return members;
  } else if constexpr (detail::kIs<T, OrderedMap>) {
    Json::Object members;
    for (const auto& [name, item] : value) members.push_back({name, ToValue(item, settings)});
    return members;
  } else if constexpr (detail::kIs<T, std::vector>) {
    Json::Array items;
    for (const typename T::value_type& item : value) items.push_back(ToValue(item, settings));
    return items;
  } else if constexpr (detail::kIs<T, std::optional>) {
    return value ? ToValue(*value, settings) : Json();
  } else if constexpr (std::is_same_v<T, LocalTime>) {
    return WriteDate(value, Calendar::ToUtc(value));
  } else if constexpr (std::is_same_v<T, UtcTime>) {
    return WriteDate(ClockFace(value), value);
  } else if constexpr (NamedEnum<T>) {
    return settings.enumsAsNames ? Json(EnumName(value)) : pinfall::ToJson(value);
  } else {
    return pinfall::ToJson(value);
  }
}

template <class T>
T JsonUtil::FromValue(const Json& json) {
  T value{};
  if constexpr (RecordType<T>) {
    if (!json.IsObject()) throw JsonError("expected an object");
    ForEachField(value, [&]<class Field>(std::string_view name, Field& field) {
      if constexpr (!std::is_const_v<Field>) {
        if (const Json* member = FindMember(json, name)) field = FromValue<Field>(*member);
      }
    });
  } else if constexpr (detail::kIs<T, OrderedMap>) {
    if (json.IsNull()) return value;
    for (const auto& [name, item] : json.AsObject()) value[name] = FromValue<typename T::mapped_type>(item);
  } else if constexpr (detail::kIs<T, std::vector>) {
    if (json.IsNull()) return value;
    for (const Json& item : json.AsArray()) value.push_back(FromValue<typename T::value_type>(item));
  } else if constexpr (detail::kIs<T, std::optional>) {
    if (!json.IsNull()) value = FromValue<typename T::value_type>(json);
  } else if constexpr (std::is_same_v<T, LocalTime>) {
    value = Calendar::ToLocal(ReadDate(json));
  } else if constexpr (std::is_same_v<T, UtcTime>) {
    value = ReadDate(json);
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = AsText(json);
  } else if constexpr (std::is_same_v<T, bool>) {
    value = AsFlag(json).AsBool();
  } else if constexpr (std::is_arithmetic_v<T>) {
    value = pinfall::FromJson<T>(AsNumber(json));
  } else {
    value = pinfall::FromJson<T>(json);
  }
  return value;
}

}  // namespace pinfall::sdk
