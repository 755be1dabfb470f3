/*
 * Builds each instrument from a struck set of partials, a gliding tone or a burst of noise. The
 * first number of a partial is its multiple of the pitch, and the envelopes stretch with the
 * note's length.
 */
#include "sounds/instruments.h"

#include "sounds/synth.h"

namespace pinfall::sounds {

// The fixed half second lets even a short note ring: a length of 0.05 gives a decay of 0.55.
Signal Marimba(double pitch, double length) {
  return Strike(pitch, {.decay = 0.5 + length}, {{1, 1, 1}, {3.99, 0.25, 0.25}, {9.8, 0.05, 0.08}});
}

Signal Bell(double pitch, double length) {
  // The partials at 1 and 1.003 lie so close that they beat: at 440 Hz they are 1.32 Hz apart, a
  // slow shimmer.
  return Strike(pitch, {.decay = 0.4 + 1.5 * length},
                {{1, 0.9, 1}, {1.003, 0.15, 1}, {2, 0.2, 0.6}, {2.76, 0.12, 0.3}, {5.4, 0.04, 0.12}});
}

Signal Keys(double pitch, double length) {
  return Strike(pitch, {.attack = 0.008, .decay = 0.9 + 1.6 * length},
                {{1, 1, 1}, {2, 0.28, 0.6}, {3, 0.09, 0.4}, {7, 0.02, 0.1}});
}

// A string plucked a fifth of the way along, which leaves out the fifth harmonic.
Signal Pluck(double pitch, double length) {
  return Strike(
      pitch, {.attack = 0.003, .decay = 0.5 + 1.5 * length},
      {{1, 0.8, 1}, {2, 0.45, 0.7}, {3, 0.24, 0.5}, {4, 0.1, 0.35}, {6, 0.05, 0.22}, {7, 0.04, 0.15}});
}

// The overtones carry the line on a speaker too small for the fundamental.
Signal Bass(double pitch, double length) {
  return Strike(pitch, {.attack = 0.012, .hold = 0.3 * length, .decay = 0.3 + length},
                {{1, 1, 1}, {2, 0.5, 0.8}, {3, 0.22, 0.55}, {4, 0.08, 0.4}});
}

Signal Pad(double pitch, double length) {
  // Attack and hold together fill nine tenths of the length, and the decay is the same for any
  // note: a length of 0.6 swells for 0.18 and holds for 0.36.
  return Strike(pitch, {.attack = 0.3 * length, .hold = 0.6 * length, .decay = 1.4},
                {{1, 0.7, 1}, {1.004, 0.25, 1}, {1.997, 0.16, 0.9}, {3.002, 0.05, 0.8}});
}

Signal Horn(double pitch, double length) {
  return Tone({0.97 * pitch, pitch, 0.04},
              {.attack = 0.025, .hold = 0.6 * length, .decay = 0.12 + 0.6 * length},
              {0.7, 0.42, 0.24, 0.11, 0.04});
}

// The noise is the click of the contact. Its decay is fixed, so a longer knock gets more body but
// no longer click.
Signal Wood(double pitch, double length) {
  return Strike(pitch, {.attack = 0.001, .decay = length},
                {{1, 1, 1}, {1.58, 0.45, 0.6}, {2.57, 0.35, 0.45}, {4.2, 0.15, 0.25}})
      .Add(0, Noise({3 * pitch}, 1, {.attack = 0.001, .decay = 0.02}), 0.3);
}

// The modes of a free steel bar.
Signal Metal(double pitch, double length) {
  return Strike(pitch, {.attack = 0.001, .decay = length},
                {{1, 1, 1}, {1.02, 0.3, 0.8}, {2.756, 0.4, 0.55}, {5.404, 0.14, 0.3}});
}

Signal Thump(double pitch, double length) {
  // The pitch drops to its target early in the note: 95 Hz with a length of 0.3 starts at 209 Hz
  // and has a glide time of 0.045.
  return Tone({2.2 * pitch, pitch, 0.15 * length}, {.attack = 0.003, .decay = length}, {1, 0.25, 0.08});
}

Signal Bubble(double pitch, double length) {
  // Rises to the pitch from below, the reverse of Thump.
  return Tone({0.45 * pitch, pitch, 0.25 * length},
              {.attack = 0.004, .hold = 0.1 * length, .decay = 0.9 * length}, {1, 0.1});
}

}  // namespace pinfall::sounds
