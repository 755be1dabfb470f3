#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace pinfall::sounds {

inline constexpr int kSampleRate = 44100;

inline std::size_t SampleCount(double seconds) {
  return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

constexpr double Seconds(std::size_t sampleCount) { return static_cast<double>(sampleCount) / kSampleRate; }

// Decibels are relative to full scale, which is an amplitude of 1.
double ToDecibels(double amplitude);
double FromDecibels(double decibels);

// A stretch of mono sound. Times are in seconds.
struct Signal {
  std::vector<double> samples;

  static Signal Silence(double length);

  double Length() const { return Seconds(samples.size()); }
  double Peak() const;
  double Rms() const;

  // Mixes `other` in from the time `at`, growing to hold it.
  Signal& Add(double at, const Signal& other, double gain = 1);
  Signal& ScaleToPeak(double peak);
  // Brings the last `length` seconds smoothly down to zero.
  Signal& FadeOut(double length);
  // Drops the end that stays below `floor`, given as a share of the peak.
  Signal& TrimTail(double floor);
  // Folds whatever rings on past `length` onto the start, as it would sound in an endless repeat.
  Signal& WrapAround(double length);
};

}  // namespace pinfall::sounds
