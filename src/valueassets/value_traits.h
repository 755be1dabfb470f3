/*
 * Gives value assets one static interface to a value type: comparison, start value, display text,
 * and conversion to and from JSON and typed text. Methods pick their branch at compile time, and a
 * type without a special case falls to the last branch. Branch order matters: Color2 records and
 * lists are shared pointers too, so the JSON methods test for them before the general shared case.
 * Color2 and lists convert part by part, through the ValueTraits of the part's own type.
 */
#pragma once

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/color.h"
#include "engine/core/culture.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/record_json.h"
#include "valueassets/x_reader.h"

// What the value assets need to know of each type of value: equality, text, start value and JSON.

namespace pinfall {

// Two colours, the tops and bottoms of a backdrop. Shared between assets, and compared by identity.
struct Color2 {
  // Both colours start as kClear, so a JSON object that lacks one of the two members leaves that
  // colour at kClear.
  Color Top = kClear;
  Color Bottom = kClear;
};

// A list value is shared as well: whoever holds it sees it change.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

namespace detail {
template <class T>
inline constexpr bool kIsShared = false;
template <class T>
inline constexpr bool kIsShared<std::shared_ptr<T>> = true;
// A list satisfies kIsShared as well, so a chain that treats lists apart has to test this one
// first.
template <class T>
inline constexpr bool kIsSharedList = false;
template <class T>
inline constexpr bool kIsSharedList<std::shared_ptr<std::vector<T>>> = true;
template <class T>
inline constexpr bool kIsHandle = false;
template <class T>
inline constexpr bool kIsHandle<Handle<T>> = true;
}  // namespace detail

template <class T>
struct ValueTraits {
  // For a shared type this is a null pointer, unlike Start, which allocates.
  static T Default() {
    if constexpr (std::is_same_v<T, Color>) {
      return kClear;
    } else {
      return T{};
    }
  }
  // What a `Runtime` asset starts from: a new, empty record for the shared types.
  static T Start() {
    if constexpr (detail::kIsShared<T>) {
      return std::make_shared<typename T::element_type>();
    } else {
      return Default();
    }
  }

  // Shared types compare by pointer: two records with the same contents are unequal, and a record
  // edited in place still equals itself.
  static bool Equal(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, float>) {
      // NaN differs from itself under ==, so without the second test an unchanged NaN would look
      // like a new value at each comparison.
      return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (std::is_same_v<T, AudioClip>) {
      return a.name == b.name;
    } else {
      return a == b;
    }
  }

  // Only a null shared pointer counts as none. An empty handle or an empty string does not.
  static bool IsNone(const T& value) {
    if constexpr (detail::kIsShared<T>) {
      return value == nullptr;
    } else {
      return false;
    }
  }

  static std::string Text(const T& value) {
    const Culture culture = Culture::Current();
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, int>) {
      return std::to_string(value);
    } else if constexpr (std::is_same_v<T, float>) {
      return culture.Format(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_same_v<T, Color>) {
      // Colours keep "." as decimal mark in each culture, while the vectors below go through Fixed
      // and follow the current one.
      return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", value.r, value.g, value.b, value.a);
    } else if constexpr (std::is_same_v<T, Vec2>) {
      return fmt::format("({}, {})", Fixed(value.x), Fixed(value.y));
    } else if constexpr (std::is_same_v<T, Vec3>) {
      return fmt::format("({}, {}, {})", Fixed(value.x), Fixed(value.y), Fixed(value.z));
    } else if constexpr (std::is_same_v<T, AudioClip>) {
      return value.name;
    } else if constexpr (NamedEnum<T>) {
      const std::string_view name = EnumName(value);
      // A value without a name, such as a number cast to the enum, is shown as its number.
      return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
    } else if constexpr (detail::kIsShared<T>) {
      // The name comes from the static element type, not from the object, so a null pointer gives
      // the same text as a filled one.
      return ShortTypeName(typeid(typename T::element_type));
    } else {
      return {};
    }
  }

  static Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, Color>) {
      return Json::Object{{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}};
    } else if constexpr (std::is_same_v<T, Vec2>) {
      return Json::Object{{"x", value.x}, {"y", value.y}};
    } else if constexpr (std::is_same_v<T, Vec3>) {
      return Json::Object{{"x", value.x}, {"y", value.y}, {"z", value.z}};
    } else if constexpr (std::is_same_v<T, AudioClip>) {
      return value.name;
    } else if constexpr (detail::kIsHandle<T>) {
      // An empty handle becomes JSON null. A filled one is written as the asset's name only, which
      // FromJson does not turn back into a reference.
      if (!value) return nullptr;
      return value->name;
    } else if constexpr (std::is_same_v<T, std::shared_ptr<Color2>>) {
      if (!value) return nullptr;
      return Json::Object{{"Top", ValueTraits<Color>::ToJson(value->Top)},
                          {"Bottom", ValueTraits<Color>::ToJson(value->Bottom)}};
    } else if constexpr (detail::kIsSharedList<T>) {
      // Null and empty stay distinct: a missing list is written as null, an empty one as an empty
      // array.
      if (!value) return nullptr;
      Json::Array items;
      for (const auto& item : *value)
        items.push_back(ValueTraits<std::decay_t<decltype(item)>>::ToJson(item));
      return items;
    } else if constexpr (detail::kIsShared<T>) {
      if (!value) return nullptr;
      // The qualification is needed: inside this struct a plain ToJson finds the static member and
      // hides the namespace's function.
      return ::pinfall::ToJson(*value);
    } else {
      return ::pinfall::ToJson(value);
    }
  }

  // Throws `JsonError` for a text that does not fit.
  static T FromJson(const Json& json) {
    if constexpr (std::is_same_v<T, Color>) {
      // Members that the JSON lacks keep their kClear component, so a partial object is accepted.
      // The same holds for the vectors below, whose missing members keep what the default
      // constructor gave.
      Color color = kClear;
      ReadMember(json, "r", color.r);
      ReadMember(json, "g", color.g);
      ReadMember(json, "b", color.b);
      ReadMember(json, "a", color.a);
      return color;
    } else if constexpr (std::is_same_v<T, Vec2>) {
      Vec2 vector;
      ReadMember(json, "x", vector.x);
      ReadMember(json, "y", vector.y);
      return vector;
    } else if constexpr (std::is_same_v<T, Vec3>) {
      Vec3 vector;
      ReadMember(json, "x", vector.x);
      ReadMember(json, "y", vector.y);
      ReadMember(json, "z", vector.z);
      return vector;
    } else if constexpr (std::is_same_v<T, AudioClip>) {
      return {json.AsString()};
    } else if constexpr (detail::kIsHandle<T>) {
      throw JsonError("a reference to an asset is not read from JSON");
    } else if constexpr (std::is_same_v<T, std::shared_ptr<Color2>>) {
      // Builds a new record instead of filling an existing one, so assets that share the old
      // record don't see the change, and a throw midway leaves nothing half read.
      auto pair = std::make_shared<Color2>();
      if (const Json* top = Member(json, "Top")) pair->Top = ValueTraits<Color>::FromJson(*top);
      if (const Json* bottom = Member(json, "Bottom")) pair->Bottom = ValueTraits<Color>::FromJson(*bottom);
      return pair;
    } else if constexpr (detail::kIsSharedList<T>) {
      using Item = typename T::element_type::value_type;
      auto list = std::make_shared<typename T::element_type>();
      // One item that does not fit throws and drops the whole list.
      for (const Json& item : json.AsArray()) list->push_back(ValueTraits<Item>::FromJson(item));
      return list;
    } else if constexpr (detail::kIsShared<T>) {
      return std::make_shared<typename T::element_type>(::pinfall::FromJson<typename T::element_type>(json));
    } else {
      return ::pinfall::FromJson<T>(json);
    }
  }

  // A person's typed text: numbers that do not parse are 0, records are read as JSON, and flags, colours
  // and vectors are not taken.
  static std::any FromTyped(std::string_view text) {
    // Text is tested before the empty check, because an empty string is a valid value for this
    // type alone.
    if constexpr (std::is_same_v<T, std::string>) {
      return std::string(text);
    } else {
      if (text.empty()) {
        Log::Warning("Value cannot be empty");
        return {};
      }
      if constexpr (std::is_same_v<T, int>) {
        return ParseInt(text).value_or(0);
      } else if constexpr (std::is_same_v<T, float>) {
        // Goes through XReader so that group marks are dropped: where the mark is ",", "1,234"
        // gives 1234.
        return XReader::ParseFloat(text).value_or(0.0f);
      } else if constexpr (std::is_same_v<T, double>) {
        return XReader::ParseDouble(text).value_or(0.0);
      } else if constexpr (std::is_enum_v<T>) {
        // A name is tried first, then a number. The number is cast without a check against the
        // named values, so one that has no name is accepted too.
        if constexpr (NamedEnum<T>) {
          if (const auto named = ParseEnum<T>(text)) return *named;
        }
        if (const auto number = ParseInt(text)) return static_cast<T>(*number);
        return {};
      } else if constexpr (detail::kIsShared<T>) {
        try {
          return FromJson(Json::Parse(text));
        } catch (const JsonError&) {
          // Malformed JSON and JSON of the wrong shape both end here, giving an empty result
          // without a warning.
          return {};
        }
      } else {
        Log::Warning("Unsupported value with type: {}", TypeName());
        return {};
      }
    }
  }

  static std::string TypeName() {
    if constexpr (std::is_same_v<T, bool>) {
      return "bool";
    } else {
      return ShortTypeName(typeid(T));
    }
  }

 private:
  static std::string Fixed(float value) {
    // The format writes "." in any locale, so replacing that character is enough to apply the
    // culture: 1.5 becomes "1,50" where the mark is ",".
    std::string text = fmt::format("{:.2f}", value);
    std::replace(text.begin(), text.end(), '.', Culture::Current().decimalMark);
    return text;
  }
  // Returns null for an absent member, which callers treat as keeping their default, but throws
  // when the JSON is not an object at all.
  static const Json* Member(const Json& json, std::string_view name) {
    if (!json.IsObject()) throw JsonError("expected an object");
    return json.Find(name);
  }
  static void ReadMember(const Json& json, std::string_view name, float& slot) {
    if (const Json* member = Member(json, name)) slot = ::pinfall::FromJson<float>(*member);
  }
};

// Turns a person's typed text into a `T`, or into nothing when it can't be one: what `SetValue` takes.
struct VariableAssetHelper {
  // T can't be deduced from the text, so callers name it. They must check the result for a value
  // before casting it, since rejected text gives an empty std::any.
  template <class T>
  static std::any GetValue(std::string_view text) {
    return ValueTraits<T>::FromTyped(text);
  }
};

}  // namespace pinfall
