/*
 * Measures and edits sample buffers. The editing methods work in place and return the same signal,
 * so calls can be chained. Nothing here clamps, so a mix may pass full scale until its level is
 * set.
 */
#include "sounds/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace pinfall::sounds {

double ToDecibels(double amplitude) { return 20 * std::log10(amplitude); }

double FromDecibels(double decibels) { return std::pow(10, decibels / 20); }

Signal Signal::Silence(double length) { return {std::vector<double>(SampleCount(length))}; }

double Signal::Peak() const {
  double peak = 0;
  for (double sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Signal::Rms() const {
  if (samples.empty()) return 0;
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  return std::sqrt(energy / static_cast<double>(samples.size()));
}

Signal& Signal::Add(double at, const Signal& other, double gain) {
  const std::size_t start = SampleCount(at);
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += gain * other.samples[i];
  return *this;
}

Signal& Signal::ScaleToPeak(double peak) {
  // Silence has no peak to divide by and stays as it is.
  if (const double current = Peak(); current > 0) {
    for (double& sample : samples) sample *= peak / current;
  }
  return *this;
}

Signal& Signal::FadeOut(double length) {
  const std::size_t count = std::min(SampleCount(length), samples.size());
  for (std::size_t i = 0; i < count; ++i) {
    // The last sample, at i = 0, is multiplied by 0, and the factor rises towards 1 going
    // backwards.
    samples[samples.size() - 1 - i] *= (1 - std::cos(std::numbers::pi * Seconds(i) / Seconds(count))) / 2;
  }
  return *this;
}

Signal& Signal::TrimTail(double floor) {
  // The comparison below is strict, so an all-zero signal, with a threshold of 0, keeps its
  // length.
  const double threshold = floor * Peak();
  while (!samples.empty() && std::abs(samples.back()) < threshold) samples.pop_back();
  return *this;
}

Signal& Signal::WrapAround(double length) {
  const std::size_t count = SampleCount(length);
  // The remainder takes a tail longer than the loop round again: with a count of 4, sample 9 lands
  // on sample 1.
  for (std::size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
  samples.resize(count);
  return *this;
}

}  // namespace pinfall::sounds
