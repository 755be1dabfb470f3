#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/strings.h"

// A record lists its fields once, in the order in which they are written:
//
//   struct BoosterData {
//     std::string id;
//     int amount = 0;
//     PINFALL_FIELDS(id, amount)
//   };
//
// A record whose stored names differ from its fields' writes the method that the macro would:
//
//   void Fields(auto&& visit) { visit("$type", type); }
#define PINFALL_FIELDS(...) \
  void Fields(auto&& visitField) { ::pinfall::VisitNamedFields(visitField, #__VA_ARGS__, __VA_ARGS__); }

// The same for a derived record. The base's fields come first.
#define PINFALL_DERIVED_FIELDS(Base, ...)                               \
  void Fields(auto&& visitField) {                                      \
    Base::Fields(visitField);                                           \
    ::pinfall::VisitNamedFields(visitField, #__VA_ARGS__, __VA_ARGS__); \
  }

namespace pinfall {

// Calls `visit(name, field)` for each field, taking the names from a comma-separated list.
template <class Visitor, class... Fields>
void VisitNamedFields(Visitor& visit, std::string_view names, Fields&... fields) {
  const auto nextName = [&names] {
    const std::size_t comma = names.find(',');
    const std::string_view name = Trim(names.substr(0, comma));
    names.remove_prefix(comma + 1);
    return name;
  };
  (visit(nextName(), fields), ...);
}

namespace detail {
struct AnyFieldVisitor {
  void operator()(std::string_view, auto&) const {}
};
}  // namespace detail

template <class T>
concept RecordType = requires(T& record) { record.Fields(detail::AnyFieldVisitor{}); };

// Calls `visit(name, field)` for each field. A const record's fields are passed as const.
template <class T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
  if constexpr (std::is_const_v<T>) {
    const_cast<std::remove_const_t<T>&>(record).Fields(
        [&](std::string_view name, const auto& field) { visit(name, field); });
  } else {
    record.Fields(visit);
  }
}

// An enumeration gets names for tables, files and logs from a function beside it:
//
//   constexpr auto EnumNames(Mechanic) { return std::array{EnumEntry{Mechanic::None, "None"}, ...}; }
template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};
template <class E>
EnumEntry(E, const char*) -> EnumEntry<E>;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames(E{}); };

// Empty for a value without a name.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& entry : EnumNames(value)) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

// Letter case counts.
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& entry : EnumNames(E{})) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace pinfall
