#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pinfall::stages {

using NamedPoints = std::map<std::string, Vec2>;

// One line of a design, from which its reader takes the words. Mistakes throw `std::runtime_error`.
class Statement {
 public:
  explicit Statement(std::vector<std::string> words) : words(std::move(words)) {}
  explicit Statement(std::string_view line, NamedPoints points = {});

  bool HasMore() const { return !words.empty(); }
  std::string Word();
  Vec2 Point();
  // Takes the word, or the `name=value`, wherever it stands.
  bool Flag(std::string_view name);
  std::optional<std::string> Option(std::string_view name);
  float Option(std::string_view name, float fallback);
  // Takes the "~" with which the next point may begin.
  bool Tilde();
  bool NextIsNumber() const;
  // Throws when a word is left.
  void End() const;

  static float Number(const std::string& text);
  // "3x2", or "3" for both.
  static Vec2 Size(const std::string& text);

 private:
  Vec2 Term(const std::string& text) const;

  std::vector<std::string> words;
  NamedPoints points;
};

}  // namespace pinfall::stages
