#pragma once

#include <string_view>
#include <vector>

#include "sounds/instruments.h"

namespace pinfall::sounds {

// The grid that notes are written on. `swing` delays every second step by that share of a step.
struct Pace {
  double step;
  double swing = 0;

  double TimeOf(std::size_t index) const {
    return step * (static_cast<double>(index) + (index % 2 == 1 ? swing : 0));
  }
};

// The frequency of a note such as "A4", "F#5" or "Bb2". Throws std::invalid_argument for other text.
double Pitch(std::string_view note);

// The words of a text, split at spaces.
std::vector<std::string_view> Words(std::string_view text);

// Plays one word a step: a note, "-" to hold the note before, or "." to rest.
Signal Phrase(Instrument instrument, Pace pace, std::string_view steps);

// Plays the notes together, each `strum` seconds after the one before.
Signal Chord(Instrument instrument, std::string_view notes, double length, double strum = 0);

}  // namespace pinfall::sounds
