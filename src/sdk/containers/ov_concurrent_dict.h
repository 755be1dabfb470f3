#pragma once

#include <any>
#include <optional>
#include <shared_mutex>
#include <vector>

#include "sdk/containers/lock_map.h"

namespace pinfall::sdk {

// A map for many threads. Changes to one key take turns, each under that key's lock; reads never wait for a
// key. A function that is handed in runs under its key's lock: it may use the map, but not `Clear` it, and
// when it throws the entry stays as it was.
template <class K, class V, class Compare = std::less<K>>
class OvConcurrentDict {
 public:
  using Entries = std::map<K, V, Compare>;

  OvConcurrentDict() = default;
  explicit OvConcurrentDict(Entries entries) : entries(std::move(entries)) {}

  std::optional<V> TryGet(const K& key) const {
    const std::shared_lock lock(mutex);
    const auto entry = entries.find(key);
    return entry == entries.end() ? std::optional<V>() : entry->second;
  }
  // Throws `std::out_of_range` for an absent key.
  V At(const K& key) const {
    const std::shared_lock lock(mutex);
    return entries.at(key);
  }
  V GetOrDefault(const K& key, V orDefault) const { return TryGet(key).value_or(std::move(orDefault)); }
  bool ContainsKey(const K& key) const {
    const std::shared_lock lock(mutex);
    return entries.contains(key);
  }
  std::size_t Count() const {
    const std::shared_lock lock(mutex);
    return entries.size();
  }
  Entries Snapshot() const {
    const std::shared_lock lock(mutex);
    return entries;
  }

  // `compute` gets the stored value, or nothing. It answers with a `V` to store, or with an optional one,
  // which removes the key when it is empty.
  auto Compute(const K& key, auto&& compute) {
    const auto held = lockMap.Lock(key);
    auto result = compute(TryGet(key));
    Store(key, result);
    return result;
  }

  // Answers whether the key was present and, unless `ifPresent` returns nothing, with the result, which is
  // stored as by `Compute`.
  auto ComputeIfPresent(const K& key, auto&& ifPresent) {
    const auto held = lockMap.Lock(key);
    const std::optional<V> current = TryGet(key);
    if constexpr (std::is_void_v<decltype(ifPresent(*current))>) {
      if (current) ifPresent(*current);
      return current.has_value();
    } else {
      std::optional<V> result;
      if (current) Store(key, result = ifPresent(*current));
      return std::pair(current.has_value(), result);
    }
  }

  // Answers whether the key was absent and, unless `ifAbsent` returns nothing, with the value it has now.
  auto ComputeIfAbsent(const K& key, auto&& ifAbsent) {
    const auto held = lockMap.Lock(key);
    std::optional<V> value = TryGet(key);
    const bool absent = !value;
    if constexpr (std::is_void_v<decltype(ifAbsent())>) {
      if (absent) ifAbsent();
      return absent;
    } else {
      if (absent) {
        value = ifAbsent();
        if (value) Store(key, value);
      }
      return std::pair(absent, value);
    }
  }

  V GetOrSet(const K& key, const V& orSet) {
    if (std::optional<V> stored = TryGet(key)) return *stored;
    return *ComputeIfAbsent(key, [&] { return orSet; }).second;
  }
  // Only for a key that is present.
  bool Replace(const K& key, const V& value) {
    return ContainsKey(key) && ComputeIfPresent(key, [&](const V&) { return value; }).first;
  }
  bool Contains(const K& key, const V& value) {
    const auto held = lockMap.Lock(key);
    return TryGet(key) == value;
  }
  // Overwrites.
  void Add(const K& key, V value) {
    const auto held = lockMap.Lock(key);
    Store(key, std::move(value));
  }
  // Answers with the value that it removed.
  std::optional<V> Remove(const K& key) {
    const auto held = lockMap.Lock(key);
    std::optional<V> removed = TryGet(key);
    Store(key, std::nullopt);
    return removed;
  }
  // Waits until no key is held.
  void Clear() {
    const auto held = lockMap.LockAll();
    const std::scoped_lock lock(mutex);
    entries.clear();
  }

  // These throw `std::bad_any_cast` for a key or value of another type.
  std::any AtUntyped(const std::any& key) const { return At(std::any_cast<K>(key)); }
  void AddUntyped(const std::any& key, const std::any& value) {
    Add(std::any_cast<K>(key), std::any_cast<V>(value));
  }

 private:
  void Store(const K& key, std::optional<V> value) {
    const std::scoped_lock lock(mutex);
    if (value) {
      entries.insert_or_assign(key, std::move(*value));
    } else {
      entries.erase(key);
    }
  }

  LockMap<K> lockMap;
  // Held for one look-up or store, never while a caller's function runs.
  mutable std::shared_mutex mutex;
  Entries entries;
};

}  // namespace pinfall::sdk
