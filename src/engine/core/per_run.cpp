#include "engine/core/per_run.h"

#include <vector>

namespace pinfall {
namespace {

std::vector<std::function<void()>>& Resets() {
  static auto* const resets = new std::vector<std::function<void()>>;
  return *resets;
}

std::function<void()> TakeYoungestReset() {
  const std::scoped_lock lock(detail::PerRunMutex());
  if (Resets().empty()) return {};
  auto reset = std::move(Resets().back());
  Resets().pop_back();
  return reset;
}

}  // namespace

std::recursive_mutex& detail::PerRunMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

void detail::AddPerRunReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetPerRunState() {
  // One at a time, because a destructor may bring other state back to life.
  while (const auto reset = TakeYoungestReset()) reset();
}

}  // namespace pinfall
