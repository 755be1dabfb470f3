#include "sounds/instruments.h"
#include "sounds/notation.h"
#include "sounds/recipes.h"
#include "sounds/reverb.h"
#include "sounds/synth.h"

namespace pinfall::sounds {

// A ratchet climbs, then the bolt pops free.
Signal Unscrew() {
  constexpr int kClicks = 7;
  constexpr double kSpacing = 0.04;
  Signal sound = Tone({240, 520, 0.28}, {.attack = 0.04, .hold = 0.2, .decay = 0.1}, {0.14, 0.08, 0.05});
  for (int click = 0; click < kClicks; ++click)
    sound.Add(click * kSpacing, Wood(900 + 90 * click, 0.04), 0.5);
  sound.Add(kClicks * kSpacing, Bubble(Pitch("C6"), 0.12)).Add(0.33, Metal(Pitch("G6"), 0.3), 0.3);
  return WithReverb(sound, 0.1);
}

// A heavy head lands and splinters scatter.
Signal Hammer() {
  return WithReverb(Thump(95, 0.3)
                        .Add(0, Wood(290, 0.2), 0.9)
                        .Add(0, Metal(760, 0.35), 0.4)
                        .Add(0, Noise({1800, 700, 0.15}, 0.8, {.decay = 0.22}), 0.8)
                        .Add(0.09, Wood(830, 0.06), 0.3)
                        .Add(0.16, Wood(1120, 0.05), 0.2)
                        .Add(0.25, Wood(690, 0.06), 0.12),
                    0.14);
}

Signal Bomb() {
  return WithReverb(
      Noise({1100, 130, 0.45}, 0.7, {.attack = 0.004, .hold = 0.05, .decay = 1.1})
          .Add(0, Thump(58, 0.7), 0.6)
          .Add(0, Noise({2000}, 0.7, {.decay = 0.1}), 0.35)
          .Add(0.08, Tremolo(Noise({420, 200, 0.6}, 1, {.attack = 0.06, .decay = 0.9}), {19, 9}, 0.7), 0.35),
      0.2);
}

// A zap, the sizzle of the burning bar and a far roll of thunder.
Signal LightningStrike() {
  const Signal sizzle =
      Tremolo(Noise({3600, 1500, 0.5}, 1.4, {.hold = 0.16, .decay = 0.7}), {47, 23, 0.5}, 0.85);
  const Signal thunder = Tremolo(Noise({330, 110, 0.9}, 0.9, {.attack = 0.12, .decay = 1.2}), {11, 5}, 0.5);
  return WithReverb(Tone({2200, 170, 0.14}, {.hold = 0.04, .decay = 0.22}, {0.5, 0.2, 0.12})
                        .Add(0, sizzle, 0.8)
                        .Add(0.08, thunder, 0.65),
                    0.2);
}

// A switch, and blades whirring for a moment. It serves for both on and off.
Signal Turbine() {
  constexpr Envelope kSpin{.attack = 0.12, .hold = 0.16, .decay = 0.45};
  const Signal whirr =
      Noise({500, 1300, 0.3}, 2, kSpin).Add(0, Tone({130, 262, 0.3}, kSpin, {1, 0.6, 0.3}), 0.3);
  return Tremolo(whirr, {14, 30, 0.3}, 0.65).Add(0, Wood(980, 0.04), 0.5);
}

}  // namespace pinfall::sounds
