/*
 * Splits a line into words and hands them out. Word and Point take from the front, while flags and
 * options are picked out wherever they stand, so a reader should take those before it reads points
 * in a loop. Whatever is left at the end can be reported as a mistake.
 */
#include "stages/statement.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "engine/core/strings.h"

namespace pinfall::stages {

Statement::Statement(std::string_view line, NamedPoints points) : points(std::move(points)) {
  std::istringstream stream{std::string(line)};
  // Quotes hold a text with spaces together as one word. A word that starts with "#" ends the
  // line, but a "#" inside a word is kept.
  for (std::string word; stream >> std::quoted(word) && !word.starts_with('#');) words.push_back(word);
}

std::string Statement::Word() {
  if (words.empty()) throw std::runtime_error("the line ends too soon");
  std::string word = std::move(words.front());
  words.erase(words.begin());
  return word;
}

Vec2 Statement::Point() {
  Vec2 sum;
  // Terms add up: "1,2+3@90" is (1, 2) plus 3 units straight up, so (1, 5).
  for (const std::string& term : Split(Word(), '+')) sum += Term(term);
  return sum;
}

Vec2 Statement::Term(const std::string& text) const {
  // Names go first, so one spelled like a pair of numbers would win over it.
  if (const auto named = points.find(text); named != points.end()) return named->second;
  if (const auto xy = Split(text, ','); xy.size() == 2) return {Number(xy[0]), Number(xy[1])};
  if (const auto polar = Split(text, '@'); polar.size() == 2)
    return Vec2{Number(polar[0]), 0}.Rotated(Number(polar[1]));
  throw std::runtime_error("'" + text + "' is not a point");
}

bool Statement::Flag(std::string_view name) { return std::erase(words, name) > 0; }

std::optional<std::string> Statement::Option(std::string_view name) {
  const std::string prefix = std::string(name) + "=";
  const auto found =
      std::ranges::find_if(words, [&prefix](const std::string& word) { return word.starts_with(prefix); });
  if (found == words.end()) return std::nullopt;
  // The value is copied because erasing destroys the word it came from.
  const std::string value = found->substr(prefix.size());
  words.erase(found);
  return value;
}

float Statement::Option(std::string_view name, float fallback) {
  const std::optional<std::string> value = Option(name);
  return value ? Number(*value) : fallback;
}

bool Statement::Tilde() {
  if (!HasMore() || !words.front().starts_with('~')) return false;
  words.front().erase(0, 1);
  return true;
}

bool Statement::NextIsNumber() const {
  return HasMore() && words.front().find_first_not_of("0123456789") == std::string::npos;
}

void Statement::End() const {
  if (HasMore()) throw std::runtime_error("'" + words.front() + "' does not belong here");
}

float Statement::Number(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "3x" is refused instead of read as 3.
  if (error != std::errc() || end != text.data() + text.size())
    throw std::runtime_error("'" + text + "' is not a number");
  return value;
}

Vec2 Statement::Size(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  // Without an "x" the first side is also the last, which makes "3" a square.
  const Vec2 size{Number(sides.front()), Number(sides.back())};
  // Written as a negation so that "nan", which the number parser accepts, is refused too.
  if (!(size.x > 0 && size.y > 0)) throw std::runtime_error("'" + text + "' is not a size");
  return size;
}

}  // namespace pinfall::stages
