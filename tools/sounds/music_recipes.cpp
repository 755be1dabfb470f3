/*
 * Writes the two background tunes as data and hands them to PlayAsLoop. Each measure pairs eight
 * steps of melody with a chord of five notes, and the band repeats its patterns under them. Digits
 * in those patterns run from 1 to 5, one for each note of the chord, while note names stay the
 * same whatever the chord.
 */
#include "sounds/recipes.h"
#include "sounds/song.h"
#include "sounds/synth.h"

namespace pinfall::sounds {
namespace {

// In seconds. A beat lasts 60 / beatsPerMinute and an eighth note half of that: 30 / 90 is a third
// of a second.
constexpr double EighthNote(double beatsPerMinute) { return 30 / beatsPerMinute; }

// clang-format off
constexpr Measure kMenuMeasures[] = {
    {"A4  .  C5 F5  -  E5 C5 . ", "F2  C3 A3  C4  F4"},
    {"E5  -  .  C5  A4 -  .  . ", "A2  E2 A3  C4  E4"},
    {"Bb4 .  D5 F5  -  G5 F5 D5", "Bb2 F2 Bb3 D4  F4"},
    {"E5  -  -  C5  G4 -  .  . ", "C3  G2 G3  C4  E4"},
    {"A4  .  C5 F5  -  G5 A5 . ", "F2  C3 A3  C4  F4"},
    {"A5  -  F5 D5  -  .  E5 F5", "D3  A2 A3  D4  F4"},
    {"G5  -  D5 Bb4 -  D5 F5 . ", "G2  D3 Bb3 D4  F4"},
    {"E5  -  -  -   .  .  G4 C5", "C3  G2 Bb3 C4  E4"},
    {"D5  -  F5 .   A5 -  G5 F5", "Bb2 F2 Bb3 D4  F4"},
    {"G5  -  E5 .   C5 -  .  . ", "C3  G2 C4  E4  G4"},
    {"C5  -  E5 .   G5 -  F5 E5", "A2  E2 C4  E4  G4"},
    {"F5  -  D5 .   A4 -  .  . ", "D3  A2 A3  D4  F4"},
    {"Bb4 .  D5 G5  -  F5 D5 . ", "G2  D3 Bb3 D4  G4"},
    {"Db5 -  F5 G5  -  -  F5 . ", "Bb2 F2 Bb3 Db4 F4"},
    {"A5  -  F5 C5  -  .  D5 . ", "C3  A2 A3  C4  F4"},
    {"E5  -  G5 -   .  .  G4 . ", "C3  G2 Bb3 C4  E4"},
};

// A melody needs eight words in each measure, rests and holds included, to match the eight of the
// band's patterns. Extra spaces only align the columns.
constexpr Measure kInGameMeasures[] = {
    {"E5 -  -  G5 D5 -  -  - ", "C3 G2 G3 B3 E4"},
    {".  .  C5 D5 E5 -  A4 - ", "A2 E2 G3 C4 E4"},
    {"C5 -  -  E5 A4 -  -  - ", "F2 C3 A3 C4 E4"},
    {".  .  .  .  .  .  B4 D5", "G2 D3 G3 B3 D4"},
    {"E5 -  -  G5 B5 -  -  - ", "E2 B2 G3 B3 D4"},
    {"A5 -  G5 -  E5 -  C5 - ", "A2 E2 G3 C4 E4"},
    {"D5 -  -  F5 E5 -  C5 - ", "D3 A2 A3 C4 F4"},
    {"D5 -  -  -  .  .  .  . ", "G2 D3 G3 B3 D4"},
    {".  .  A5 -  G5 E5 -  - ", "F2 C3 A3 C4 E4"},
    {".  .  G5 -  E5 D5 -  - ", "E2 B2 G3 B3 E4"},
    {".  .  F5 -  E5 C5 -  A4", "D3 A2 A3 C4 F4"},
    {"G4 -  -  -  .  .  .  . ", "C3 G2 G3 B3 E4"},
    {"A4 -  C5 E5 -  -  G5 - ", "A2 E2 G3 C4 E4"},
    {"F5 -  -  -  D5 -  -  - ", "D3 A2 A3 D4 F4"},
    {"E5 -  -  C5 A4 -  C5 - ", "F2 C3 A3 C4 F4"},
    {"D5 -  -  -  .  .  .  . ", "G2 D3 G3 B3 D4"},
};
// clang-format on

Signal Shaker(double pitch, double length) {
  // The pitch sets the noise's frequency, so note names in a shaker's pattern choose its
  // brightness: E8 hisses higher than C8.
  return Noise({pitch}, 1.5, {.attack = 0.012, .decay = 0.35 * length});
}

// A fifth of the length turns Wood into a dry tick.
Signal Rim(double pitch, double length) { return Wood(pitch, 0.2 * length); }

}  // namespace

// A strolling marimba tune in F major over off-beat strings.
Signal MenuMusic() {
  // A pattern plays one note at a time, so the strings take three entries. All three meet on the
  // third step, where the first measure sounds A3, C4 and F4, and then part ways. Sixteen measures
  // of eight steps at 30 / 105 s come to about 36.6 s.
  return PlayAsLoop({.pace = {EighthNote(105), 0.22},
                     .measures = kMenuMeasures,
                     .lead = Marimba,
                     .band = {{Bass, "1 - - . 2 - . 1", 0.36},
                              {Pluck, ". . 3 . . . 3 .", 0.24},
                              {Pluck, ". . 4 . . 4 . .", 0.24},
                              {Pluck, ". . 5 . . 5 . 5", 0.24},
                              {Pad, "4 - - - - - - -", 0.08},
                              {Thump, "C2 . . . C2 . . .", 0.25},
                              {Rim, ". . C6 . . . C6 .", 0.1},
                              {Shaker, "C8 E8 C8 E8 C8 E8 D8 E8", 0.14}},
                     .reverb = 0.25});
}

// Slow and sparse, in C major, with room left to think and for the board's own sounds.
Signal InGameMusic() {
  // The three pads hold the chord's upper notes through the measure, G3, B3 and E4 in the first,
  // while the plucked line picks out the same notes singly.
  return PlayAsLoop({.pace = {EighthNote(90), 0.06},
                     .measures = kInGameMeasures,
                     .lead = Keys,
                     .band = {{Bass, "1 - - - - 2 - -", 0.42},
                              {Pluck, ". 3 4 5 . 4 5 4", 0.3},
                              {Pad, "3 - - - - - - -", 0.11},
                              {Pad, "4 - - - - - - -", 0.09},
                              {Pad, "5 - - - - - - -", 0.09},
                              {Thump, "C2 . . . . C2 . .", 0.22},
                              {Shaker, ". . C8 . . . C8 D8", 0.14}},
                     .reverb = 0.35});
}

}  // namespace pinfall::sounds
