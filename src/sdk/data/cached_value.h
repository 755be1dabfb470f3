#pragma once

#include <mutex>
#include <optional>

#include "sdk/data/ov_data_pool.h"

namespace pinfall::sdk {

// A value of the data store that is read on first use and then kept for the run. It changes under its own
// lock, so that it and the store agree. Any thread.
template <class T>
class CachedValue {
 public:
  // `read` fills it the first time.
  T Get(const auto& read) {
    const std::scoped_lock lock(mutex);
    return Filled(read);
  }
  // Stores it under `key` too.
  void Set(const std::string& key, T newValue) {
    const std::scoped_lock lock(mutex);
    OvDataPool::Instance().Save(key, newValue);
    value = std::move(newValue);
  }
  // `change` alters the value, and answers whether it did; only then is it stored. Answers with the value.
  T Change(const auto& read, const std::string& key, const auto& change) {
    const std::scoped_lock lock(mutex);
    if (change(Filled(read))) OvDataPool::Instance().Save(key, *value);
    return *value;
  }

 private:
  T& Filled(const auto& read) {
    if (!value) value = read();
    return *value;
  }

  std::mutex mutex;
  std::optional<T> value;
};

}  // namespace pinfall::sdk
