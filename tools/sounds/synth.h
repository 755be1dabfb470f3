#pragma once

#include <initializer_list>

#include "sounds/signal.h"

// The sources that every sound is mixed from. Each starts and ends at zero, so it can be placed anywhere
// without a click, and gives the same samples on every run. Frequencies are in hertz.
namespace pinfall::sounds {

// Rises over `attack`, stays for `hold`, then dies away by 60 dB over `decay`.
struct Envelope {
  double attack = 0.002;
  double hold = 0;
  double decay = 0;

  double Length() const { return attack + hold + decay; }
};

// Slides from one frequency to another over `time`, evenly in pitch, and stays there.
struct Glide {
  double from;
  double to = from;
  double time = 1;

  double At(double seconds) const;
};

// One of the ways a struck body rings: a sine at `ratio` times its pitch, lasting the share `decay` of
// the whole sound.
struct Mode {
  double ratio;
  double gain;
  double decay;
};

// An oscillator. `harmonics` lists the gain of each, from the fundamental up.
Signal Tone(Glide pitch, Envelope envelope, std::initializer_list<double> harmonics = {1});

// A band of noise with a peak of 1. A `resonance` near 1 is a hiss; near 10 it begins to whistle.
Signal Noise(Glide centre, double resonance, Envelope envelope);

// A body struck once. A longer attack is a softer mallet.
Signal Strike(double pitch, Envelope envelope, std::initializer_list<Mode> modes);

// Makes the loudness flutter `rate` times a second, dipping by the share `depth`.
Signal Tremolo(Signal signal, Glide rate, double depth);

}  // namespace pinfall::sounds
