#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pinfall {

// Names a tracked object for as long as it lives. A slot's generation rises when its object dies, so an
// old id never names the slot's next tenant.
struct TrackedId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  friend bool operator==(TrackedId, TrackedId) = default;
  bool IsAlive() const;
};

// Base of whatever handles point at, and so of whatever can own a subscription or a tween. Main thread only.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  TrackedId Identity() const { return identity; }
  bool IsAlive() const { return identity.IsAlive(); }

 protected:
  // Empties every handle to this object ahead of its destructor.
  void Retire();

 private:
  TrackedId identity;
};

[[noreturn]] void ThrowEmptyHandle();

// A reference that reads as empty once its target is destroyed. Reaching through an empty one throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : target(&target), id(static_cast<const Tracked&>(target).Identity()) {}
  Handle(T* target) : Handle(target ? Handle(*target) : Handle()) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return id.IsAlive() ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!id.IsAlive()) ThrowEmptyHandle();
    return *target;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  TrackedId id;
};

template <class T>
std::vector<Handle<T>> Handles(const std::vector<T*>& targets) {
  return {targets.begin(), targets.end()};
}

// `for (Bar& bar : Alive(bars))` visits the targets that are still there when their turn comes. It walks a
// copy, so the loop's body may change the list, and may wait.
template <class T>
class Alive {
 public:
  explicit Alive(std::vector<Handle<T>> handles) : handles(std::move(handles)) {}

  struct Iterator {
    const Handle<T>* at;
    const Handle<T>* last;

    T& operator*() const { return **at; }
    void operator++() { ++at; }
    bool operator!=(std::nullptr_t) {
      while (at != last && !*at) ++at;
      return at != last;
    }
  };

  Iterator begin() const { return {handles.data(), handles.data() + handles.size()}; }
  std::nullptr_t end() const { return nullptr; }

 private:
  std::vector<Handle<T>> handles;
};

}  // namespace pinfall
