#pragma once

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace pinfall::sdk {

// First in, first out, for any number of threads. Each method is one atomic step.
template <class T>
class OvQueue {
 public:
  void Enqueue(T item) {
    const std::scoped_lock lock(mutex);
    items.push_back({std::move(item)});
    if (++limited > capacity) DropOldestLimited();
  }

  // Takes every one, whatever the limit, and no newer entry pushes them out: they were queued once already.
  void EnqueueAll(const std::vector<T>& collection) {
    const std::scoped_lock lock(mutex);
    for (const T& item : collection) items.push_back({item, true});
  }

  std::optional<T> TryDequeue() {
    const std::scoped_lock lock(mutex);
    if (items.empty()) return std::nullopt;
    std::optional<T> oldest = std::move(items.front().item);
    Erase(items.begin());
    return oldest;
  }

  // Removes the oldest entry that equals the item, and answers whether there was one.
  bool Remove(const T& item) {
    const std::scoped_lock lock(mutex);
    const auto entry = std::ranges::find(items, item, &Entry::item);
    if (entry == items.end()) return false;
    Erase(entry);
    return true;
  }

  // Answers with what it removed, the oldest first.
  std::vector<T> Clear() {
    const std::scoped_lock lock(mutex);
    std::vector<T> removed;
    for (Entry& entry : items) removed.push_back(std::move(entry.item));
    items.clear();
    limited = 0;
    return removed;
  }

  std::vector<T> Snapshot() const {
    const std::scoped_lock lock(mutex);
    std::vector<T> copy;
    for (const Entry& entry : items) copy.push_back(entry.item);
    return copy;
  }

  std::size_t Count() const {
    const std::scoped_lock lock(mutex);
    return items.size();
  }

 protected:
  std::size_t capacity = SIZE_MAX;

 private:
  struct Entry {
    T item;
    bool putBack = false;
  };

  void Erase(typename std::deque<Entry>::iterator entry) {
    if (!entry->putBack) --limited;
    items.erase(entry);
  }
  void DropOldestLimited() { Erase(std::ranges::find(items, false, &Entry::putBack)); }

  mutable std::mutex mutex;
  std::deque<Entry> items;
  // The entries that count towards the capacity: those that `Enqueue` brought.
  std::size_t limited = 0;
};

// Drops the oldest of its entries for a new one when it already holds more than `maxSize`, so it keeps
// `maxSize` + 1. What `EnqueueAll` puts back comes on top, and stays until it is taken out.
template <class T>
class OvLimitQueue : public OvQueue<T> {
 public:
  explicit OvLimitQueue(std::size_t maxSize) { this->capacity = maxSize + 1; }
};

}  // namespace pinfall::sdk
