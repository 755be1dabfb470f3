#include "sounds/instruments.h"
#include "sounds/notation.h"
#include "sounds/recipes.h"
#include "sounds/reverb.h"
#include "sounds/synth.h"

namespace pinfall::sounds {

// Two rising ticks of the thread as the bolt lifts.
Signal SelectBolt() {
  return Wood(Pitch("G5"), 0.05)
      .Add(0.035, Metal(Pitch("E6"), 0.13), 0.6)
      .Add(0, Tone({420, 840, 0.06}, {.attack = 0.01, .hold = 0.02, .decay = 0.1}), 0.4);
}

// The thread runs down and the head seats in the board.
Signal PlaceBolt() {
  return Signal{}
      .Add(0, Metal(Pitch("E6"), 0.04), 0.3)
      .Add(0.025, Metal(Pitch("C6"), 0.04), 0.35)
      .Add(0.05, Wood(Pitch("C5"), 0.14))
      .Add(0.05, Thump(Pitch("C3"), 0.16), 0.6);
}

// A muffled "uh-uh".
Signal Stuck() {
  constexpr Envelope kGrunt{.attack = 0.006, .hold = 0.03, .decay = 0.14};
  return Tone({311, 277, 0.08}, kGrunt, {1, 0.45, 0.3, 0.1})
      .Add(0.12, Tone({247, 208, 0.1}, kGrunt, {1, 0.5, 0.35, 0.12}))
      .Add(0, Wood(330, 0.05), 0.4);
}

// A knock, and a smaller one `rebound` seconds later.
Signal PieceTouch(double pitch, double rebound) {
  return Wood(pitch, 0.13)
      .Add(0, Metal(3.1 * pitch, 0.09), 0.12)
      .Add(rebound, Wood(1.06 * pitch, 0.07), 0.25);
}

// A plop, answered by a chime: a fallen bar is the game's small reward.
Signal PieceDrop() {
  return WithReverb(Tone({700, 260, 0.1}, {.attack = 0.006, .hold = 0.03, .decay = 0.16}, {1, 0.15})
                        .Add(0, Noise({2200, 700, 0.2}, 1.5, {.attack = 0.03, .decay = 0.25}), 0.25)
                        .Add(0.08, Chord(Marimba, "G5 D6", 0.05, 0.06), 0.6),
                    0.12);
}

// The key rattles in, the latch gives and the lock rings open.
Signal LockAndKey() {
  return WithReverb(Signal{}
                        .Add(0, Metal(2100, 0.09), 0.4)
                        .Add(0.05, Metal(2500, 0.08), 0.3)
                        .Add(0.14, Wood(620, 0.08))
                        .Add(0.14, Metal(930, 0.12), 0.4)
                        .Add(0.24, Chord(Bell, "A5 E6", 0.2, 0.08), 0.6),
                    0.15);
}

// Tick, tock, and a clock's chime going up.
Signal TimeItem() {
  return WithReverb(Phrase(Wood, {0.08}, "E6 A5").Add(0.16, Phrase(Bell, {0.06}, "D6 G6 A6 - -"), 0.6), 0.18);
}

}  // namespace pinfall::sounds
