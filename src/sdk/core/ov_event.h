#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace pinfall::sdk {

// Unlike the engine's events, one that any thread may subscribe to. It is raised on the main thread. Its
// handlers have no owner, so one that uses a component captures a `Handle`.
class OvEvent {
 public:
  enum class Subscription {};

  Subscription Add(std::function<void()> handler);
  void Remove(Subscription subscription);
  // In the order of subscription. An exception from a handler ends the raise and reaches the caller.
  void Raise() const;

 private:
  using List = std::vector<std::pair<Subscription, std::function<void()>>>;

  mutable std::mutex mutex;
  // Replaced, never edited, because a raise may be walking it.
  std::shared_ptr<const List> handlers = std::make_shared<List>();
  int subscriptions = 0;
};

}  // namespace pinfall::sdk
