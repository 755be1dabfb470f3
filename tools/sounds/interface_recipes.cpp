#include "sounds/instruments.h"
#include "sounds/notation.h"
#include "sounds/recipes.h"
#include "sounds/reverb.h"
#include "sounds/synth.h"

namespace pinfall::sounds {

Signal Button() { return Bubble(Pitch("E5"), 0.09).Add(0, Wood(Pitch("E6"), 0.025), 0.25); }

// A press that winds up, as building begins.
Signal ButtonHold() {
  const Signal windUp =
      Tone({Pitch("C4"), Pitch("G4"), 0.18}, {.attack = 0.03, .hold = 0.12, .decay = 0.16}, {1, 0.35, 0.15});
  return Wood(Pitch("G4"), 0.07).Add(0.01, Tremolo(windUp, {26}, 0.45), 0.7);
}

// Short and light, because a dozen arrive in a row.
Signal Ticket() { return Metal(Pitch("G6"), 0.2).Add(0, Bubble(Pitch("G5"), 0.05), 0.5); }

Signal BoosterItem() {
  return WithReverb(Chord(Pluck, "A4 E5", 0.02, 0.04).Add(0.08, Bell(Pitch("A5"), 0.08), 0.8), 0.12);
}

Signal BoosterPop() {
  return WithReverb(Bubble(Pitch("G5"), 0.14).Add(0.06, Phrase(Bell, {0.045}, "C6 E6 G6 C7"), 0.35), 0.18);
}

// A piece of furniture springs into place.
Signal ModelPop() { return Bubble(Pitch("A4"), 0.16).Add(0.045, Wood(Pitch("D5"), 0.1), 0.5); }

}  // namespace pinfall::sounds
