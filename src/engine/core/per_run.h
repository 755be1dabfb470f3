#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace pinfall {

// Destroys every `PerRun` value, the youngest first. The engine calls it as it shuts down, after the scenes
// and the thread pool are gone.
void ResetPerRunState();

namespace detail {
std::recursive_mutex& PerRunMutex();
void AddPerRunReset(std::function<void()> reset);
}  // namespace detail

// Static state that lasts for one run of the game: made on first use, from any thread, and gone when the
// engine shuts down. Every mutable static is one of these (or a `Handle`, which empties itself), so that one
// process can run several games in a row.
template <class T>
class PerRun {
 public:
  constexpr PerRun() = default;

  T* operator->() { return &**this; }
  T& operator*() {
    if (T* existing = value.load(std::memory_order_acquire)) return *existing;
    const std::scoped_lock lock(detail::PerRunMutex());
    if (!value) {
      value = new T();
      detail::AddPerRunReset([this] {
        // Still reachable while it is destroyed: a thread that its destructor joins may be using it.
        delete value.load();
        value = nullptr;
      });
    }
    return *value;
  }

 private:
  std::atomic<T*> value = nullptr;
};

}  // namespace pinfall
