/*
 * Turns written music into sound. Words splits a line at its spaces, Pitch turns a note's name
 * into a frequency, and Phrase and Chord play the words through an instrument, one after another
 * or nearly together. A malformed note throws std::invalid_argument and ends the whole piece.
 */
#include "sounds/notation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace pinfall::sounds {
namespace {

// Each letter stands at its distance in semitones from C.
constexpr std::string_view kOctave = "C D EF G A B";
constexpr double kConcertA = 440;
constexpr double kOffBeatGain = 0.82;

}  // namespace

double Pitch(std::string_view note) {
  const bool sharp = note.size() == 3 && note[1] == '#';
  const bool flat = note.size() == 3 && note[1] == 'b';
  const bool wellFormed = (note.size() == 2 || sharp || flat) && note.front() >= 'A' && note.front() <= 'G' &&
                          note.back() >= '0' && note.back() <= '8';
  if (!wellFormed) throw std::invalid_argument(fmt::format("\"{}\" is not a note", note));
  // Semitones from A in the same octave, negative for the letters below it. For Eb4 that is 4 - 9
  // - 1 = -6, half an octave under 440 Hz, or about 311 Hz.
  const int fromA = static_cast<int>(kOctave.find(note.front()) - kOctave.find('A')) + sharp - flat;
  return kConcertA * std::exp2(note.back() - '4' + fromA / 12.0);
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    // Spaces in a row give an empty word, which is dropped.
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

Signal Phrase(Instrument instrument, Pace pace, std::string_view steps) {
  const std::vector<std::string_view> words = Words(steps);
  Signal phrase;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // A dash is counted into the note before it; after a rest, or at the start, it is silent too.
    if (words[i] == "-" || words[i] == ".") continue;
    std::size_t end = i + 1;
    while (end < words.size() && words[end] == "-") ++end;
    // Taking the length as a difference of two times keeps it right when the pace spaces its steps
    // unevenly. `E5 - .` lasts from step 0 to step 2.
    const double start = pace.TimeOf(i);
    phrase.Add(start, instrument(Pitch(words[i]), pace.TimeOf(end) - start), i % 2 == 1 ? kOffBeatGain : 1);
  }
  return phrase;
}

Signal Chord(Instrument instrument, std::string_view notes, double length, double strum) {
  Signal chord;
  double at = 0;
  for (std::string_view note : Words(notes)) {
    chord.Add(at, instrument(Pitch(note), length));
    // A strum of 0 starts the notes together.
    at += strum;
  }
  return chord;
}

}  // namespace pinfall::sounds
