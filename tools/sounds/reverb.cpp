#include "sounds/reverb.h"

#include <array>

namespace pinfall::sounds {
namespace {

constexpr double kTail = 1.3;  // Seconds to die away by 60 dB.
constexpr double kDamping = 0.45;
constexpr double kDiffusion = 0.6;
// In samples. All are primes, so their echoes seldom coincide and ring.
constexpr std::array<std::size_t, 6> kEchoDelays = {1031, 1259, 1471, 1693, 1913, 2179};
constexpr std::array<std::size_t, 3> kDiffuserDelays = {443, 211, 89};

// A comb filter: the sound returns every `delay` samples, quieter and duller each time.
Signal Echoes(const Signal& dry, std::size_t delay) {
  const double feedback = FromDecibels(-60 * Seconds(delay) / kTail);
  Signal echoes = Signal::Silence(dry.Length());
  double dulled = 0;
  for (std::size_t i = delay; i < echoes.samples.size(); ++i) {
    dulled = kDamping * dulled + (1 - kDamping) * (dry.samples[i - delay] + echoes.samples[i - delay]);
    echoes.samples[i] = feedback * dulled;
  }
  return echoes;
}

// An all-pass filter: smears each echo in time without colouring it.
void Diffuse(Signal& signal, std::size_t delay) {
  std::vector<double> line(delay);
  for (std::size_t i = 0; i < signal.samples.size(); ++i) {
    double& slot = line[i % delay];
    const double delayed = slot;
    slot = signal.samples[i] + kDiffusion * delayed;
    signal.samples[i] = delayed - kDiffusion * slot;
  }
}

}  // namespace

Signal WithReverb(Signal dry, double wet) {
  dry.samples.resize(dry.samples.size() + SampleCount(kTail));
  Signal room;
  for (std::size_t delay : kEchoDelays) room.Add(0, Echoes(dry, delay), 2.0 / kEchoDelays.size());
  for (std::size_t delay : kDiffuserDelays) Diffuse(room, delay);
  dry.Add(0, room, wet);
  return dry;
}

}  // namespace pinfall::sounds
