#pragma once

#include <span>
#include <string_view>

#include "sounds/signal.h"

namespace pinfall::sounds {

struct Clip {
  // The name the game plays it by, and its file's stem.
  std::string_view name;
  Signal (*recipe)();
  // The game plays everything at full volume, so these peaks are the whole mix.
  double peakDecibels;
  bool loops = false;

  // The finished sound, at its level.
  Signal Render() const;
};

// Every sound of the game.
std::span<const Clip> Clips();

}  // namespace pinfall::sounds
