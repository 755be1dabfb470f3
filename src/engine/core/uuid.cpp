#include "engine/core/uuid.h"

#include <array>
#include <random>

#include <fmt/core.h>

namespace pinfall {
namespace {

// 128 bits for each id, as a generator's seed has fewer. A device of its own, so that any thread may ask.
std::array<std::uint64_t, 2> HostBits() {
  std::random_device device;
  const auto draw = [&device] { return std::uint64_t{device()} << 32 | device(); };
  return {draw(), draw()};
}

}  // namespace

std::string NewUuid(Random& random) {
  const auto [high, low] = Random::Repeatable() ? std::array{random.Next(), random.Next()} : HostBits();
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                     0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

}  // namespace pinfall
