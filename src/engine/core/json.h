#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pinfall {

// A text that is not JSON, or a value that is not of the type asked for.
class JsonError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A JSON value. Objects keep their members in order.
class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  Json();
  Json(std::nullptr_t) : Json() {}
  Json(bool flag);
  Json(std::int64_t number);
  Json(std::integral auto number) : Json(static_cast<std::int64_t>(number)) {}
  // Keeps the digits that the float shows: 0.1f is written 0.1.
  Json(float number);
  Json(double number);
  Json(std::string text);
  Json(std::string_view text) : Json(std::string(text)) {}
  Json(const char* text) : Json(std::string(text)) {}
  Json(Array items);
  Json(Object members);

  // Out of line, where `Member` is complete.
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  // Throws `JsonError`, also for nesting deep enough to threaten the stack. Of two members with one name
  // the later value wins.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  // Compact unless an indent is given. A whole decimal keeps its ".0"; one that is not finite becomes null.
  std::string Dump(int indent = -1) const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsInt() const { return std::holds_alternative<std::int64_t>(value); }
  bool IsNumber() const { return IsInt() || std::holds_alternative<double>(value); }
  bool IsString() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<Array>(value); }
  bool IsObject() const { return std::holds_alternative<Object>(value); }

  // These throw `JsonError` for a value of another type. A whole decimal counts as an integer.
  bool AsBool() const;
  std::int64_t AsInt() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  // Null when this is no object or has no such member.
  const Json* Find(std::string_view name) const;
  // A null value when there is no such member.
  const Json& operator[](std::string_view name) const;
  // Replaces or appends a member. Any other value becomes an empty object first.
  void Set(std::string_view name, Json member);
  void Erase(std::string_view name);

  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

struct Json::Member {
  std::string name;
  Json value;

  bool operator==(const Member&) const = default;
};

}  // namespace pinfall
