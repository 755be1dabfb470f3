/*
 * Converts between `Json` and nlohmann's ordered JSON, so that the library does the parsing and
 * the writing. `Parse` goes from text to a library value and then through `FromLibrary` to a
 * `Json`; `Dump` takes the way back through `ToLibrary`. Failures to parse leave as `JsonError`,
 * which `TryParse` turns into an empty optional.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace pinfall {
namespace {

using Library = nlohmann::ordered_json;

constexpr int kDeepestNesting = 64;

Json FromLibrary(const Library& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) {
    // An unsigned number above the int64 maximum becomes a double: 9223372036854775808 is the
    // first such.
    const bool tooLarge =
        value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max();
    return value.is_number_float() || tooLarge ? Json(value.get<double>()) : Json(value.get<std::int64_t>());
  }
  if (value.is_array()) {
    Json::Array items;
    for (const Library& item : value) items.push_back(FromLibrary(item));
    return items;
  }
  if (!value.is_object()) return {};
  Json::Object members;
  for (const auto& member : value.items()) members.push_back({member.key(), FromLibrary(member.value())});
  return members;
}

Library ToLibrary(const Json& value) {
  if (value.IsBool()) return value.AsBool();
  // `IsNumber` is true for integers too, so this test comes first; otherwise they would be written
  // as decimals.
  if (value.IsInt()) return value.AsInt();
  if (value.IsNumber()) return value.AsDouble();
  if (value.IsString()) return value.AsString();
  if (value.IsArray()) {
    Library items = Library::array();
    for (const Json& item : value.AsArray()) items.push_back(ToLibrary(item));
    return items;
  }
  if (!value.IsObject()) return nullptr;
  Library members = Library::object();
  for (const auto& [name, member] : value.AsObject()) members[name] = ToLibrary(member);
  return members;
}

// Runs while the library parses, so a text that nests too deeply is given up before `FromLibrary`
// recurses into it.
bool RefuseDeepNesting(int depth, Library::parse_event_t /*event*/, Library& /*parsed*/) {
  if (depth > kDeepestNesting) throw JsonError("nested too deeply");
  return true;
}

}  // namespace

Json Json::Parse(std::string_view text) {
  try {
    // The `JsonError` from `RefuseDeepNesting` is not a library exception and passes both handlers
    // unchanged.
    return FromLibrary(Library::parse(text, RefuseDeepNesting));
  } catch (const Library::parse_error& error) {
    // The library's own message quotes the text, which may hold a secret.
    throw JsonError("not valid JSON at byte " + std::to_string(error.byte));
  } catch (const Library::exception&) {
    throw JsonError("a number is out of range");
  }
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::Dump(int indent) const {
  // Bytes that are not valid UTF-8 come out as the replacement character, where the library's
  // default is to throw.
  return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

}  // namespace pinfall
