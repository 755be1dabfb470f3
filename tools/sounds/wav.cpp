/*
 * Builds the file in memory from nested chunks: the format fields, then the samples, both inside
 * one RIFF chunk.
 */
#include "sounds/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pinfall::sounds {
namespace {

// The integer types matter: AppendLittleEndian writes as many bytes as the type has, so a wider
// type would shift every later field.
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBytesPerSample = 2;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr double kFullScale = 32767;

template <typename Integer>
void AppendLittleEndian(std::string& bytes, Integer value) {
  for (std::size_t i = 0; i < sizeof value; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// The size counts the body alone, without the tag or the size itself. For RIFF it therefore
// includes "WAVE" and both inner chunks.
std::string Chunk(std::string tag, const std::string& body) {
  AppendLittleEndian(tag, static_cast<std::uint32_t>(body.size()));
  return tag + body;
}

}  // namespace

std::string EncodeWav(const Signal& signal) {
  std::string format;
  AppendLittleEndian(format, kPcmFormat);
  AppendLittleEndian(format, kChannels);
  AppendLittleEndian(format, std::uint32_t{kSampleRate});
  AppendLittleEndian(format, std::uint32_t{kSampleRate * kBytesPerSample});
  AppendLittleEndian(format, kBytesPerSample);
  AppendLittleEndian(format, kBitsPerSample);

  std::string data;
  // Clamping comes before the conversion, as a larger value wouldn't fit 16 bits. Both 1.0 and 1.7
  // become 32767, and -1.0 becomes -32767.
  for (double sample : signal.samples) {
    AppendLittleEndian(data,
                       static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * kFullScale)));
  }
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace pinfall::sounds
