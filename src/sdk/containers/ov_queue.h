#pragma once

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace pinfall::sdk {

// First in, first out, for any number of threads. Each method is one atomic step. A queue with a limit keeps
// its newest entries after every call that adds.
template <class T>
class OvQueue {
 public:
  void Enqueue(T item) {
    const std::scoped_lock lock(mutex);
    items.push_back(std::move(item));
    DropOverLimit();
  }

  // Adds them after every entry, in their order.
  void EnqueueAll(const std::vector<T>& collection) {
    const std::scoped_lock lock(mutex);
    items.insert(items.end(), collection.begin(), collection.end());
    DropOverLimit();
  }

  // Adds them before every entry, in their order: for entries that were taken out earlier than those queued
  // since, and so are older.
  void PutBack(const std::vector<T>& collection) {
    const std::scoped_lock lock(mutex);
    items.insert(items.begin(), collection.begin(), collection.end());
    DropOverLimit();
  }

  std::optional<T> TryDequeue() {
    const std::scoped_lock lock(mutex);
    if (items.empty()) return std::nullopt;
    std::optional<T> oldest = std::move(items.front());
    items.pop_front();
    return oldest;
  }

  // Removes the oldest entry that equals the item, and answers whether there was one.
  bool Remove(const T& item) {
    const std::scoped_lock lock(mutex);
    const auto entry = std::ranges::find(items, item);
    if (entry == items.end()) return false;
    items.erase(entry);
    return true;
  }

  // Answers with what it removed, the oldest first.
  std::vector<T> Clear() {
    const std::scoped_lock lock(mutex);
    std::vector<T> removed(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    items.clear();
    return removed;
  }

  std::vector<T> Snapshot() const {
    const std::scoped_lock lock(mutex);
    return {items.begin(), items.end()};
  }

  std::size_t Count() const {
    const std::scoped_lock lock(mutex);
    return items.size();
  }

 protected:
  std::size_t capacity = SIZE_MAX;

 private:
  void DropOverLimit() {
    if (items.size() > capacity) items.erase(items.begin(), items.begin() + (items.size() - capacity));
  }

  mutable std::mutex mutex;
  std::deque<T> items;
};

// Drops its oldest entries for new ones when it already holds more than `maxSize`, so it keeps `maxSize` + 1,
// whichever way they come in.
template <class T>
class OvLimitQueue : public OvQueue<T> {
 public:
  explicit OvLimitQueue(std::size_t maxSize) { this->capacity = maxSize + 1; }
  std::size_t Capacity() const { return this->capacity; }
};

}  // namespace pinfall::sdk
