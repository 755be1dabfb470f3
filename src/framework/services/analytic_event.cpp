/*
 * Turns an event value into text by visiting the variant, with an overload for each kind it can
 * hold.
 */
#include "framework/services/analytic_event.h"

#include "engine/core/culture.h"

namespace pinfall {
namespace {

struct TextOf {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(bool flag) const { return flag ? "True" : "False"; }
  // A flag is integral too, but the plain `bool` overload wins over a template.
  std::string operator()(std::integral auto number) const { return std::to_string(number); }
  std::string operator()(std::floating_point auto number) const { return Culture::Current().Format(number); }
  std::string operator()(const std::string& text) const { return text; }
};

}  // namespace

std::string ToText(const EventValue& value) { return std::visit(TextOf{}, value); }

}  // namespace pinfall
