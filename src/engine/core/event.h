#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/handle.h"

namespace pinfall {

// A callback that may be empty.
using Action = std::function<void()>;

// A list of handlers, called in the order in which they were added. A handler never runs after its owner is
// destroyed. Changes made during a raise take effect at the next one. Main thread only.
template <class... Args>
class Event {
 public:
  // Adds a method. Adding it again for the same object only moves it to the end.
  template <std::derived_from<Tracked> T, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Add(T* owner, Method method) {
    Remove(owner, method);
    Append({owner->Identity(), method, [owner, method](Args... args) { (owner->*method)(args...); }});
  }

  // Adds a closure, which can only be removed together with all of its owner's handlers.
  void Add(const Tracked* owner, std::function<void(Args...)> handler) {
    Append({owner->Identity(), {}, std::move(handler)});
  }

  // Adds a free or static function, once.
  void Add(void (*function)(Args...)) {
    Remove(function);
    Append({std::nullopt, function, function});
  }

  template <class Method>
  void Remove(const Tracked* owner, Method method) {
    Drop([&](const Handler& handler) { return handler.owner == owner->Identity() && handler.Is(method); });
  }
  void Remove(void (*function)(Args...)) {
    Drop([&](const Handler& handler) { return handler.Is(function); });
  }
  void RemoveAll(const Tracked* owner) {
    Drop([&](const Handler& handler) { return handler.owner == owner->Identity(); });
  }
  void Clear() { handlers.reset(); }

  bool HasHandlers() const {
    if (!handlers) return false;
    for (const Handler& handler : *handlers) {
      if (handler.IsAlive()) return true;
    }
    return false;
  }

  // An exception from a handler ends the raise and reaches the caller.
  void Raise(Args... args) const {
    const auto current = handlers;
    if (!current) return;
    for (const Handler& handler : *current) {
      if (handler.IsAlive() && handler.call) handler.call(args...);
    }
  }

 private:
  struct Handler {
    std::optional<TrackedId> owner;
    std::any identity;
    std::function<void(Args...)> call;

    bool IsAlive() const { return !owner || owner->IsAlive(); }
    template <class Pointer>
    bool Is(Pointer pointer) const {
      const auto* held = std::any_cast<Pointer>(&identity);
      return held && *held == pointer;
    }
  };
  using List = std::vector<Handler>;

  // The list is replaced, never edited, because a raise may be walking it.
  template <class Predicate>
  List& Drop(Predicate unwanted) {
    auto kept = handlers ? std::make_shared<List>(*handlers) : std::make_shared<List>();
    std::erase_if(*kept, [&](const Handler& handler) { return !handler.IsAlive() || unwanted(handler); });
    handlers = kept;
    return *kept;
  }
  void Append(Handler handler) {
    Drop([](const Handler&) { return false; }).push_back(std::move(handler));
  }

  std::shared_ptr<const List> handlers;
};

}  // namespace pinfall
