#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "sounds/notation.h"

namespace pinfall::sounds {

// One measure of eight steps. `chord` is the two notes of the bass, then the notes above them.
struct Measure {
  std::string_view melody;
  std::string_view chord;
};

// A part for one instrument, the same in every measure. Its `pattern` is a phrase in which a digit stands
// for that note of the measure's chord, counted from 1.
struct Accompaniment {
  Instrument instrument;
  std::string_view pattern;
  double gain;
};

struct Song {
  Pace pace;
  std::span<const Measure> measures;
  Instrument lead;
  std::vector<Accompaniment> band;
  double reverb;
};

// Plays the song once through, with its last notes ringing on into its first.
Signal PlayAsLoop(const Song& song);

}  // namespace pinfall::sounds
