/*
 * Holds one JSON value in a variant and gives typed access to it. The `As` getters throw
 * `JsonError` on a wrong type, while looking up a member is lenient and reports absence instead.
 * Objects are lists of members searched from the front, so they keep their order.
 */
#include "engine/core/json.h"

#include <cmath>

#include "engine/core/culture.h"

namespace pinfall {
namespace {

template <class T, class Variant>
const T& Expect(const Variant& value, const char* what) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw JsonError(std::string("expected ") + what);
}

}  // namespace

// Goes through the shortest text so that 0.1f is stored as 0.1, not 0.10000000149011612. NaN and
// infinity don't parse back and are kept as they are.
Json::Json(float number)
    : value(Culture::Invariant().ParseDouble(Culture::Invariant().Format(number)).value_or(number)) {}

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(std::int64_t number) : value(number) {}
Json::Json(double number) : value(number) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the value by copy or move first lets a node be assigned one of its own children: the
// child is out before the old content goes.
Json& Json::operator=(Json other) noexcept {
  value = std::move(other.value);
  return *this;
}

bool Json::AsBool() const { return Expect<bool>(value, "true or false"); }
const std::string& Json::AsString() const { return Expect<std::string>(value, "a string"); }
const Json::Array& Json::AsArray() const { return Expect<Array>(value, "an array"); }
const Json::Object& Json::AsObject() const { return Expect<Object>(value, "an object"); }

std::int64_t Json::AsInt() const {
  const double* decimal = std::get_if<double>(&value);
  // A whole decimal counts as an integer: 3.0 gives 3, but 3.5 throws. The bound keeps infinity
  // and numbers too large for the cast out.
  if (decimal && *decimal == std::trunc(*decimal) && std::abs(*decimal) < 0x1p63) {
    return static_cast<std::int64_t>(*decimal);
  }
  return Expect<std::int64_t>(value, "an integer");
}

double Json::AsDouble() const {
  // Integers beyond 2^53 may be rounded here.
  return IsInt() ? static_cast<double>(AsInt()) : Expect<double>(value, "a number");
}

const Json* Json::Find(std::string_view name) const {
  if (!IsObject()) return nullptr;
  for (const Member& member : AsObject()) {
    if (member.name == name) return &member.value;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
  // One lasting object, so the returned reference stays valid and lookups can be chained through
  // missing members. Use `Find` to tell a missing member from a null one.
  static const Json kNull;
  const Json* member = Find(name);
  return member ? *member : kNull;
}

void Json::Set(std::string_view name, Json member) {
  // Any other kind of value is discarded and replaced by an empty object. An existing member keeps
  // its place, and a new one goes to the end.
  if (!IsObject()) value = Object();
  auto& members = std::get<Object>(value);
  for (Member& existing : members) {
    if (existing.name != name) continue;
    existing.value = std::move(member);
    return;
  }
  members.push_back({std::string(name), std::move(member)});
}

void Json::Erase(std::string_view name) {
  if (auto* members = std::get_if<Object>(&value)) {
    std::erase_if(*members, [name](const Member& member) { return member.name == name; });
  }
}

// The held type counts too: integer 1 and decimal 1.0 differ, though `AsInt` gives 1 for both.
bool Json::operator==(const Json& other) const { return value == other.value; }

}  // namespace pinfall
