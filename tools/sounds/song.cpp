/*
 * Renders each measure's melody and band into one mix at a running start time, then adds the room
 * and closes the loop.
 */
#include "sounds/song.h"

#include <string>

#include "sounds/reverb.h"

namespace pinfall::sounds {
namespace {

constexpr std::size_t kStepsPerMeasure = 8;

// With the chord "C2 G2 E4", the pattern "1 - 3 ." becomes "C2 - E4 . ". A digit beyond the
// chord's notes throws std::out_of_range.
std::string SpellOut(std::string_view pattern, std::string_view chord) {
  const std::vector<std::string_view> notes = Words(chord);
  std::string phrase;
  for (std::string_view word : Words(pattern)) {
    const bool isDigit = word.front() >= '1' && word.front() <= '9';
    phrase.append(isDigit ? notes.at(static_cast<std::size_t>(word.front() - '1')) : word).push_back(' ');
  }
  return phrase;
}

}  // namespace

Signal PlayAsLoop(const Song& song) {
  Signal mix;
  double at = 0;
  for (const Measure& measure : song.measures) {
    mix.Add(at, Phrase(song.lead, song.pace, measure.melody));
    for (const Accompaniment& part : song.band) {
      mix.Add(at, Phrase(part.instrument, song.pace, SpellOut(part.pattern, measure.chord)), part.gain);
    }
    at += song.pace.TimeOf(kStepsPerMeasure);
  }
  // The reverb comes first, so that its tail is folded onto the start too.
  return WithReverb(mix, song.reverb).WrapAround(at);
}

}  // namespace pinfall::sounds
