/*
 * Renders the clips and measures them: effects and loops must keep within bounds of loudness,
 * start and end without a click, and not resemble one another. The pitch of written notes and the
 * bytes of an encoded wav are checked against known values.
 */
#include "sounds/clips.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include <gtest/gtest.h>

#include "sounds/notation.h"
#include "sounds/wav.h"

namespace pinfall::sounds {
namespace {

// 1 when one sound opens as a louder or quieter copy of the other, near 0 when they are unrelated.
double Likeness(const Signal& a, const Signal& b) {
  // At most half a second is compared, and no more than the shorter sound has, so that neither is
  // read past its end.
  const auto count =
      std::min({std::ssize(a.samples), std::ssize(b.samples), std::ptrdiff_t{kSampleRate / 2}});
  const auto dot = [count](const Signal& x, const Signal& y) {
    return std::inner_product(x.samples.begin(), x.samples.begin() + count, y.samples.begin(), 0.0);
  };
  // Dividing by both energies takes the loudness out, and an inverted copy counts as alike too. A
  // silent opening gives 0 / 0, a NaN, which fails the comparisons below.
  return std::abs(dot(a, b)) / std::sqrt(dot(a, a) * dot(b, b));
}

TEST(SoundClips, EffectsAreAudibleUnclippedClickFreeAndDistinct) {
  std::map<std::string_view, Signal> earlier;
  for (const Clip& clip : Clips()) {
    if (clip.loops) continue;
    SCOPED_TRACE(clip.name);
    const Signal signal = clip.Render();
    ASSERT_GT(signal.Length(), 0.05);
    EXPECT_GT(ToDecibels(signal.Rms()), -32);
    EXPECT_LT(ToDecibels(signal.Peak()), -3);
    EXPECT_NEAR(signal.samples.front(), 0, 1e-4);
    EXPECT_NEAR(signal.samples.back(), 0, 1e-4);
    for (const auto& [name, other] : earlier) EXPECT_LT(Likeness(signal, other), 0.7) << "is like " << name;
    EXPECT_TRUE(earlier.emplace(clip.name, signal).second) << "the name is used twice";
  }
}

TEST(SoundClips, LoopsAreQuietDistinctAndJoinWithoutAStep) {
  std::vector<Signal> loops;
  for (const Clip& clip : Clips()) {
    if (!clip.loops) continue;
    SCOPED_TRACE(clip.name);
    // The reference holds only until the next emplace_back, which may move the signals.
    const Signal& loop = loops.emplace_back(clip.Render());
    ASSERT_GT(loop.Length(), 30);
    EXPECT_GT(ToDecibels(loop.Rms()), -40);
    EXPECT_LT(ToDecibels(loop.Peak()), -15);
    // The first sample lies where the last two were heading.
    const double heading = 2 * loop.samples.back() - loop.samples[loop.samples.size() - 2];
    // A loop that ends on 0.1 and 0.2 has to begin near 0.3.
    EXPECT_NEAR(loop.samples.front(), heading, 1e-4);
  }
  ASSERT_EQ(loops.size(), 2u);
  EXPECT_LT(Likeness(loops[0], loops[1]), 0.7);
}

TEST(SoundNotation, NotesHaveTheirPitchAndTyposAreRefused) {
  EXPECT_NEAR(Pitch("C4"), 261.63, 0.01);
  EXPECT_NEAR(Pitch("F#5"), 739.99, 0.01);
  EXPECT_NEAR(Pitch("Bb2"), 116.54, 0.01);
  for (const char* typo : {"", "C", "H4", "Cx4", "C#"})
    EXPECT_THROW(Pitch(typo), std::invalid_argument) << typo;
}

TEST(SoundWav, IsSixteenBitMono) {
  using namespace std::string_literals;
  // Samples are stored low byte first: 0.5 becomes 0x4000, and -2, beyond full scale, is held at
  // 0x8001, which is -32767. The first size is 40, for 36 bytes of header after it and 4 of data.
  EXPECT_EQ(EncodeWav({{0.5, -2}}),
            "RIFF\x28\0\0\0WAVE"
            "fmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0"
            "data\4\0\0\0\0\x40\1\x80"s);
}

}  // namespace
}  // namespace pinfall::sounds
