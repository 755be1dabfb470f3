/*
 * Turns one line of text into a call on the Driver and a JSON answer. The first word picks an
 * entry of kActions, and the rest goes to it as a single argument, which the small parsers check
 * before the driver is touched. They report bad input by throwing, and RunCommand turns that into
 * an error answer.
 */
#include "drive/commands.h"

#include <map>

#include <fmt/core.h>

#include "engine/core/culture.h"
#include "engine/core/record_json.h"

namespace pinfall {
namespace {

// Keeps the number of steps within an int.
constexpr double kLongestWait = 400.0 * 24 * 3600;

using Text = const std::string&;

// Splits "tap 1 2" into "tap" and "1 2", and Point then splits "1 2" again. Later words stay
// together, so a control's name may contain spaces.
std::pair<std::string, std::string> SplitFirstWord(std::string_view text) {
  text = Trim(text);
  // Without a gap the search gives npos. Clamping it to the size makes the second substr empty,
  // where npos would make it throw.
  const std::size_t gap = std::min(text.find_first_of(" \t"), text.size());
  return {std::string(text.substr(0, gap)), std::string(Trim(text.substr(gap)))};
}

Vec2 Point(Text text) {
  const auto [first, second] = SplitFirstWord(text);
  const auto x = Culture::Invariant().ParseFloat(first);
  const auto y = Culture::Invariant().ParseFloat(second);
  if (!x || !y) throw std::invalid_argument("expected two numbers, X and Y");
  return {*x, *y};
}

// Unreadable text becomes -1 and so fails the same check as a negative number. The limit of
// 34,560,000 s makes 2,073,600,000 steps at 60 a second, just below the largest int.
double Duration(Text text) {
  const double seconds = Culture::Invariant().ParseDouble(text).value_or(-1);
  if (seconds < 0 || seconds > kLongestWait) throw std::invalid_argument("expected a number of seconds");
  return seconds;
}

KeyCode NamedKey(Text name) {
  if (name == "escape") return KeyCode::Escape;
  if (name == "enter") return KeyCode::Enter;
  if (name == "backspace") return KeyCode::Backspace;
  throw std::invalid_argument("expected escape, enter or backspace");
}

std::string Required(Text text) {
  if (text.empty()) throw std::invalid_argument("an argument is missing");
  return text;
}

// "state" isn't here because these actions return nothing, and it has to add to the answer.
// Commands without a parameter ignore any text after them, and "type" passes even empty text on.
const std::map<std::string, void (*)(Driver&, Text)> kActions = {
    {"wait", [](Driver& driver, Text text) { driver.Wait(Duration(text)); }},
    {"tap", [](Driver& driver, Text text) { driver.Tap(Point(text)); }},
    {"click", [](Driver& driver, Text text) { driver.Click(Required(text)); }},
    {"down", [](Driver& driver, Text text) { driver.PointerDown(Point(text)); }},
    {"move", [](Driver& driver, Text text) { driver.PointerMove(Point(text)); }},
    {"up", [](Driver& driver, Text) { driver.PointerUp(); }},
    {"type", [](Driver& driver, Text text) { driver.Type(text); }},
    {"key", [](Driver& driver, Text text) { driver.Press(NamedKey(text)); }},
    {"pause", [](Driver& driver, Text) { driver.SetPaused(true); }},
    {"resume", [](Driver& driver, Text) { driver.SetPaused(false); }},
    {"offline", [](Driver& driver, Text) { driver.SetOnline(false); }},
    {"online", [](Driver& driver, Text) { driver.SetOnline(true); }},
    {"shot", [](Driver& driver, Text text) { driver.Screenshot(Required(text)); }},
    {"quit", [](Driver&, Text) { Application::Quit(); }},
};

}  // namespace

// Names must match exactly. An empty line gives an empty command, which is answered as unknown.
Json RunCommand(Driver& driver, std::string_view line) {
  const auto [command, argument] = SplitFirstWord(line);
  Json answer = Json::Object{{"ok", true}};
  try {
    if (command == "state") {
      const Json state = ToJson(driver.State());
      // The state's fields are set beside "ok" in the same object, not nested under a key.
      for (const auto& [name, value] : state.AsObject()) answer.Set(name, value);
    } else if (const auto action = kActions.find(command); action != kActions.end()) {
      action->second(driver, argument);
    } else {
      throw std::invalid_argument(fmt::format("unknown command '{}'", command));
    }
  } catch (const std::exception& error) {
    // Replaces the whole answer, so an error never carries part of a state, and the caller can go
    // on with the next line.
    answer = Json::Object{{"ok", false}, {"error", error.what()}};
  }
  return answer;
}

}  // namespace pinfall
