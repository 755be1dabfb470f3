#pragma once

#include <algorithm>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace pinfall::sdk {

// Locks by key, and one lock on all keys that never overlaps with them. A thread may take a key again that it
// holds; it must not ask for the lock on all keys meanwhile.
template <class K>
class LockMap {
 public:
  // Holds one key for as long as it lives.
  class [[nodiscard]] LockKey {
   public:
    LockKey(LockKey&& other) : lockMap(std::exchange(other.lockMap, nullptr)), key(other.key) {}
    ~LockKey() {
      if (lockMap) lockMap->Unlock(key);
    }

   private:
    friend LockMap;
    LockKey(LockMap& lockMap, K key) : lockMap(&lockMap), key(std::move(key)) {}

    LockMap* lockMap;
    K key;
  };

  // Holds all keys for as long as it lives.
  class [[nodiscard]] LockAllKey {
   public:
    LockAllKey(const LockAllKey&) = delete;
    ~LockAllKey() { lockMap.UnlockAll(); }

   private:
    friend LockMap;
    explicit LockAllKey(LockMap& lockMap) : lockMap(lockMap) {}

    LockMap& lockMap;
  };

  std::optional<LockKey> TryLock(const K& key) {
    const std::scoped_lock lock(mutex);
    if (!MayTake(key)) return std::nullopt;
    return Take(key);
  }

  LockKey Lock(const K& key) {
    std::unique_lock lock(mutex);
    released.wait(lock, [&] { return MayTake(key); });
    return Take(key);
  }

  LockAllKey LockAll() {
    std::unique_lock lock(mutex);
    released.wait(lock, [this] { return !lockAll; });
    lockAll = true;
    released.wait(lock, [this] { return dictionary.empty(); });
    return LockAllKey(*this);
  }

 private:
  struct Holder {
    std::thread::id threadId = std::this_thread::get_id();
    int codeDepth = 0;
  };

  bool MayTake(const K& key) const {
    const auto isThisThread = [](const auto& held) {
      return held.second.threadId == std::this_thread::get_id();
    };
    if (const auto held = dictionary.find(key); held != dictionary.end()) return isThisThread(*held);
    // `LockAll` waits for the threads that hold a key, so those must not wait for it.
    return !lockAll || std::ranges::any_of(dictionary, isThisThread);
  }

  LockKey Take(const K& key) {
    ++dictionary[key].codeDepth;
    return LockKey(*this, key);
  }

  void Unlock(const K& key) {
    const std::scoped_lock lock(mutex);
    if (--dictionary.at(key).codeDepth > 0) return;
    dictionary.erase(key);
    released.notify_all();
  }

  void UnlockAll() {
    const std::scoped_lock lock(mutex);
    lockAll = false;
    released.notify_all();
  }

  std::mutex mutex;
  std::condition_variable released;
  std::map<K, Holder> dictionary;
  // Requested or held.
  bool lockAll = false;
};

}  // namespace pinfall::sdk
