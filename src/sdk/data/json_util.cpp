/*
 * Turns parsed JSON into compact text and reads loosely typed values back. Write walks a value
 * from the outside in and joins its parts with commas, while the date pair keeps a UTC offset
 * after the clock time. The lenient converters change only the forms they know and pass the rest
 * on for the typed reader to judge.
 */
#include "sdk/data/json_util.h"

#include <fmt/format.h>

#include "engine/core/culture.h"

namespace pinfall::sdk {
namespace {

constexpr const char* kDatePattern = "%Y-%m-%d %H:%M:%S";
// Of "+07:00".
constexpr std::size_t kOffsetLength = 6;

}  // namespace

std::string JsonUtil::Write(const Json& json) {
  std::vector<std::string> parts;
  if (json.IsObject()) {
    for (const auto& [name, member] : json.AsObject())
      parts.push_back(Json(name).Dump() + ":" + Write(member));
    return fmt::format("{{{}}}", fmt::join(parts, ","));
  }
  if (json.IsArray()) {
    for (const Json& item : json.AsArray()) parts.push_back(Write(item));
    return fmt::format("[{}]", fmt::join(parts, ","));
  }
  // Here 1e-05 becomes 1.0e-05. A text that already has a point, such as 1.5e-05, stays as it is,
  // and so does a whole number.
  const std::string text = json.Dump();
  // A banner's revenue is small enough to come out as 1e-05.
  return json.IsNumber() && text.find('.') == std::string::npos ? ReplaceAll(text, "e", ".0e") : text;
}

std::string JsonUtil::WriteDate(LocalTime face, UtcTime time) {
  // The offset is how far the face runs ahead of UTC: 15:00 against 08:00 gives 420 minutes,
  // written +07:00. The sign is written apart from the absolute value, so -210 gives -03:30.
  const auto minutes = std::chrono::round<std::chrono::minutes>(face - ClockFace(time)).count();
  return fmt::format("{}{}{:02}:{:02}", FormatTime(face, kDatePattern), minutes < 0 ? '-' : '+',
                     std::abs(minutes) / 60, std::abs(minutes) % 60);
}

UtcTime JsonUtil::ReadDate(const Json& json) {
  const std::string_view text = json.AsString();
  if (text.size() > kOffsetLength) {
    const std::size_t sign = text.size() - kOffsetLength;
    const auto face = ParseTime(text.substr(0, sign), kDatePattern);
    const auto offset = ParseTime(text.substr(sign + 1), "%H:%M");
    // The offset comes off to reach UTC: 15:00+07:00 is 08:00. A minus sign needs the sum instead.
    if (face && offset && text[sign] == '+') return UtcTime(*face - *offset);
    if (face && offset && text[sign] == '-')
      return UtcTime(face->time_since_epoch() + offset->time_since_epoch());
  }
  throw JsonError("expected a date");
}

const Json* JsonUtil::FindMember(const Json& object, std::string_view name) {
  // The exact name goes first, so that an object holding both "id" and "ID" fills each field from
  // its own member.
  if (const Json* exact = object.Find(name)) return exact;
  for (const Json::Member& member : object.AsObject()) {
    if (EqualsIgnoreCase(member.name, name)) return &member.value;
  }
  return nullptr;
}

Json JsonUtil::AsFlag(const Json& json) {
  if (json.IsNumber()) return json.AsDouble() != 0;
  if (json.IsString() && EqualsIgnoreCase(Trim(json.AsString()), "true")) return true;
  if (json.IsString() && EqualsIgnoreCase(Trim(json.AsString()), "false")) return false;
  return json;
}

Json JsonUtil::AsNumber(const Json& json) {
  if (!json.IsString()) return json;
  // Whole numbers are tried first, because a double can't hold every 64-bit integer exactly.
  if (const auto whole = ParseInt64(json.AsString())) return *whole;
  if (const auto decimal = Culture::Invariant().ParseDouble(json.AsString())) return *decimal;
  return json;
}

std::string JsonUtil::AsText(const Json& json) {
  if (json.IsNull()) return {};
  return json.IsNumber() || json.IsBool() ? json.Dump() : json.AsString();
}

}  // namespace pinfall::sdk
