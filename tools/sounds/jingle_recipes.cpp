/*
 * Composes the longer tunes that mark an event, each from layers of phrases and chords under one
 * reverb. Layers are lined up by step: TimeOf(n) is the moment a phrase with that pace starts its
 * word n, counted from 0. A change to a tune's words or pace therefore has to be checked against
 * the layers placed beside it.
 */
#include "sounds/instruments.h"
#include "sounds/notation.h"
#include "sounds/recipes.h"
#include "sounds/reverb.h"
#include "sounds/synth.h"

namespace pinfall::sounds {

// Ends on the fifth: there is more to come.
Signal SubLevelWin() {
  // Word 4 is the last note, G5, so the plucked chord lands with it and the bell answers one step
  // later.
  constexpr Pace kPace{0.09};
  return WithReverb(Phrase(Marimba, kPace, "G4 C5 E5 D5 G5 - - -")
                        .Add(kPace.TimeOf(4), Chord(Pluck, "G3 D4 B4", 0.4, 0.015), 0.35)
                        .Add(kPace.TimeOf(5), Bell(Pitch("D6"), 0.4), 0.3),
                    0.22);
}

Signal LevelWin() {
  constexpr Pace kPace{0.11};
  // This tune and the three lines below have sixteen words each, so they stay in step. The bells
  // at step 11 enter just after the final C6, which is word 10.
  constexpr std::string_view kTune = "E5 G5 C5 . F5 A5 D5 G5 B5 . C6 - - - - -";
  return WithReverb(Phrase(Marimba, kPace, kTune)
                        .Add(0, Phrase(Horn, kPace, "G4 - - . A4 - . B4 - . E5 - - - - -"), 0.4)
                        .Add(0, Phrase(Horn, kPace, "E4 - - . F4 - . G4 - . G4 - - - - -"), 0.3)
                        .Add(0, Phrase(Bass, kPace, "C3 - - . F2 - . G2 - . C3 - - - - -"), 0.4)
                        .Add(kPace.TimeOf(11), Chord(Bell, "E6 G6 C7", 0.45, 0.09), 0.25),
                    0.25);
}

// A harp's sweep with a glitter on top.
Signal RewardClaim() {
  // The sixth string starts at 5 * 0.045 = 0.225, so the bells at 0.28 wait until the sweep is
  // complete.
  return WithReverb(Chord(Pluck, "C5 D5 E5 G5 A5 C6", 0.15, 0.045)
                        .Add(0.28, Phrase(Bell, {0.075}, "E6 A6 G6 C7 - - -"), 0.55)
                        .Add(0, Noise({2500, 6000, 0.4}, 3, {.attack = 0.25, .decay = 0.6}), 0.12),
                    0.3);
}

// Two last taps of the carpenter's mallet, and done.
Signal ModelComplete() {
  return WithReverb(Phrase(Wood, {0.1}, "G4 G4")
                        .Add(0.2, Chord(Marimba, "F5 A5", 0.05), 0.5)
                        .Add(0.32, Chord(Bell, "E5 G5 C6", 0.4, 0.012), 0.45),
                    0.2);
}

Signal RoomComplete() {
  // The chords at steps 4 and 8 fall under B5 and E6, where the tune's second and third groups
  // begin.
  constexpr Pace kPace{0.15};
  return WithReverb(Phrase(Bell, kPace, "A5 C6 F6 - B5 D6 G6 - E6 - - - - -")
                        .Add(0, Chord(Pluck, "F3 C4 F4 A4", 0.4, 0.03), 0.45)
                        .Add(kPace.TimeOf(4), Chord(Pluck, "G3 D4 G4 B4", 0.4, 0.03), 0.45)
                        .Add(kPace.TimeOf(8), Chord(Pluck, "C3 G3 E4 G4 C5 E5 G5 C6", 1, 0.04), 0.45)
                        .Add(kPace.TimeOf(8), Chord(Pad, "C4 G4 E5", 0.6), 0.25),
                    0.3);
}

// Two blasts of a two-tone horn, over before the banner leaves.
Signal Warning() {
  // The thumps fall on words 0 and 2, the first note of each blast.
  constexpr Pace kPace{0.16};
  return WithReverb(Phrase(Horn, kPace, "A4 Eb4 A4 Eb4 -").Add(0, Phrase(Thump, kPace, "A2 - A2 -"), 0.6),
                    0.15);
}

// An alarm clock rings, then the tune droops.
Signal TimeUp() {
  // The four rests leave the alarm alone at first. At 0.1 a step, A4 is word 10 and starts at 1,
  // together with the closing chord.
  return WithReverb(Phrase(Keys, {0.1}, ". . . . E5 - C5 - B4 - A4 - -")
                        .Add(0, Tremolo(Bell(Pitch("E6"), 0.6), {22}, 0.9), 0.8)
                        .Add(1, Chord(Keys, "A3 C4 E4", 0.3, 0.02), 0.35),
                    0.2);
}

}  // namespace pinfall::sounds
