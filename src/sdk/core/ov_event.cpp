/*
 * Subscribing and unsubscribing each swap in a changed copy of the handler list, while a raise
 * walks the list it picked up.
 */
#include "sdk/core/ov_event.h"

namespace pinfall::sdk {

OvEvent::Subscription OvEvent::Add(std::function<void()> handler) {
  const std::scoped_lock lock(mutex);
  const Subscription subscription{++subscriptions};
  const auto changed = std::make_shared<List>(*handlers);
  changed->emplace_back(subscription, std::move(handler));
  handlers = changed;
  return subscription;
}

void OvEvent::Remove(Subscription subscription) {
  const std::scoped_lock lock(mutex);
  const auto changed = std::make_shared<List>(*handlers);
  std::erase_if(*changed, [subscription](const auto& entry) { return entry.first == subscription; });
  handlers = changed;
}

void OvEvent::Raise() const {
  std::unique_lock lock(mutex);
  const auto current = handlers;
  // Released before the calls, so a handler may add or remove without deadlock; the raise under
  // way still uses the old list.
  lock.unlock();
  for (const auto& [subscription, handler] : *current) handler();
}

}  // namespace pinfall::sdk
