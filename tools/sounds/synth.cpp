#include "sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace pinfall::sounds {
namespace {

constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;
constexpr double kDecayDecibels = -60;
constexpr double kEndFade = 0.003;
// Anything higher adds only harshness, and would soon alias.
constexpr double kHighestMode = 11000;

Signal Shaped(Signal signal, Envelope envelope) {
  const std::size_t attackEnd = SampleCount(envelope.attack);
  const std::size_t holdEnd = SampleCount(envelope.attack + envelope.hold);
  const double fall = FromDecibels(kDecayDecibels / (envelope.decay * kSampleRate));
  double level = 1;
  for (std::size_t i = 0; i < signal.samples.size(); ++i) {
    if (i < attackEnd)
      signal.samples[i] *= (1 - std::cos(std::numbers::pi * Seconds(i) / envelope.attack)) / 2;
    if (i >= holdEnd) level *= fall;
    signal.samples[i] *= level;
  }
  signal.FadeOut(kEndFade);
  return signal;
}

// The music has thousands of these, so a recurrence stands in for a call of sin per sample.
Signal Sine(double frequency, double length) {
  Signal sine = Signal::Silence(length);
  const double feedback = 2 * std::cos(frequency * kRadiansPerHertz);
  double previous = -std::sin(frequency * kRadiansPerHertz);
  double current = 0;
  for (double& sample : sine.samples) {
    sample = current;
    current = feedback * current - previous;
    previous = sample;
  }
  return sine;
}

}  // namespace

double Glide::At(double seconds) const {
  return seconds < time ? from * std::pow(to / from, seconds / time) : to;
}

Signal Tone(Glide pitch, Envelope envelope, std::initializer_list<double> harmonics) {
  Signal tone = Signal::Silence(envelope.Length());
  double phase = 0;
  for (std::size_t i = 0; i < tone.samples.size(); ++i) {
    for (int multiple = 1; double gain : harmonics) tone.samples[i] += gain * std::sin(phase * multiple++);
    phase += pitch.At(Seconds(i)) * kRadiansPerHertz;
  }
  return Shaped(tone, envelope);
}

Signal Noise(Glide centre, double resonance, Envelope envelope) {
  Signal noise = Signal::Silence(envelope.Length());
  // Seeded from the band, so that the layers of one sound don't share their noise.
  std::mt19937 random(static_cast<unsigned>(centre.from));
  double band = 0, low = 0, smoothed = 0;
  for (std::size_t i = 0; i < noise.samples.size(); ++i) {
    const double white = 2 * static_cast<double>(random()) / std::mt19937::max() - 1;
    // A state-variable filter with trapezoidal integrators, which stays stable while its centre moves.
    const double cutoff = std::tan(centre.At(Seconds(i)) * kRadiansPerHertz / 2);
    const double passed = (band + cutoff * (white - low)) / (1 + cutoff * (cutoff + 1 / resonance));
    band = 2 * passed - band;
    low += 2 * cutoff * passed;
    // One more pole takes the fizz off the band's upper skirt.
    smoothed += (passed - smoothed) * 2 * cutoff / (1 + 2 * cutoff);
    noise.samples[i] = smoothed;
  }
  return Shaped(noise, envelope).ScaleToPeak(1);
}

Signal Strike(double pitch, Envelope envelope, std::initializer_list<Mode> modes) {
  Signal strike;
  for (const Mode& mode : modes) {
    if (pitch * mode.ratio > kHighestMode) continue;
    const Envelope ring{envelope.attack, envelope.hold * mode.decay, envelope.decay * mode.decay};
    strike.Add(0, Shaped(Sine(pitch * mode.ratio, ring.Length()), ring), mode.gain);
  }
  return strike;
}

Signal Tremolo(Signal signal, Glide rate, double depth) {
  double phase = 0;
  for (std::size_t i = 0; i < signal.samples.size(); ++i) {
    signal.samples[i] *= 1 - depth * (1 - std::cos(phase)) / 2;
    phase += rate.At(Seconds(i)) * kRadiansPerHertz;
  }
  return signal;
}

}  // namespace pinfall::sounds
