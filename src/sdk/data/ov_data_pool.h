#pragma once

#include "sdk/containers/ov_concurrent_dict.h"
#include "sdk/core/ov_game_obj.h"
#include "sdk/core/ov_singleton.h"
#include "sdk/data/ov_file.h"

namespace pinfall::sdk {

// Everything that the SDK keeps from run to run: typed values by key, held as their JSON texts. It is read on
// first use and written at each game stop. Any thread; a function that is handed in runs under its key's
// lock. A text that is not a `T` counts as absent unless a method says otherwise.
class OvDataPool : public OvSingleton<OvDataPool>, public ITerminalService {
 public:
  static constexpr const char* DataFile = "Sdk/Data";

  OvDataPool();

  bool HasKey(const std::string& key) const { return cache.ContainsKey(key); }

  template <class T>
  T GetOrDefault(const std::string& key, T defaultValue) const {
    return Parse<T>(cache.TryGet(key)).value_or(std::move(defaultValue));
  }

  template <class T>
  T GetOrSet(const std::string& key, T valueIfNotExist) {
    std::optional<T> stored;
    cache.Compute(key, [&](const NullableText& text) {
      stored = Parse<T>(text);
      return stored ? *text : JsonUtil::ToJson(valueIfNotExist);
    });
    return std::move(stored).value_or(std::move(valueIfNotExist));
  }

  // An empty optional is stored as "null".
  template <class T>
  void Save(const std::string& key, const T& value) {
    cache.Add(key, JsonUtil::ToJson(value));
  }

  // `compute` gets the stored value, or nothing. It answers with a `T` to store, or with an optional one,
  // which removes the key when it is empty.
  template <class T>
  auto Compute(const std::string& key, auto&& compute) {
    std::invoke_result_t<decltype(compute), std::optional<T>> result{};
    cache.Compute(key, [&](const NullableText& text) -> NullableText {
      result = compute(Parse<T>(text));
      const std::optional<T> kept = result;
      return kept ? JsonUtil::ToJson(*kept) : NullableText();
    });
    return result;
  }

  // Adds to a number that starts at 0, and answers with the sum.
  template <class T>
  T Increase(const std::string& key, T amount) {
    return Compute<T>(key, [amount](std::optional<T> stored) { return stored.value_or(0) + amount; });
  }

  // Answers whether the key was absent, and with its value. Throws `JsonError` when that is not a `T`.
  template <class T>
  std::pair<bool, T> ComputeIfAbsent(const std::string& key, const std::function<T()>& ifAbsent) {
    const auto [computed, text] = cache.ComputeIfAbsent(key, [&] { return JsonUtil::ToJson(ifAbsent()); });
    return {computed, JsonUtil::FromJson<T>(*text)};
  }
  bool ComputeIfAbsent(const std::string& key, const std::function<void()>& computation) {
    return cache.ComputeIfAbsent(key, computation);
  }

  // Answers whether the key was present, and with the value that it has now. What `ifPresent` returns, if
  // anything, is stored. The key is removed when its text is not a `T`, or when `ifPresent` throws.
  template <class T>
  std::pair<bool, T> ComputeIfPresent(const std::string& key, auto&& ifPresent) {
    T value{};
    const auto update = [&](const std::string& text) -> NullableText {
      try {
        value = JsonUtil::FromJson<T>(text);
        if constexpr (std::is_void_v<decltype(ifPresent(value))>) {
          ifPresent(std::as_const(value));
          return text;
        } else {
          return JsonUtil::ToJson(value = ifPresent(value));
        }
      } catch (...) {
        value = T{};
        return std::nullopt;
      }
    };
    const bool present = cache.ComputeIfPresent(key, update).first;
    return {present, std::move(value)};
  }

  void Delete(const std::string& key) { cache.Remove(key); }

  void SaveData() const;
  // Saves the shared instance, whichever it is called on.
  void OnPostStop() override { Instance().SaveData(); }

 private:
  template <class T>
  static std::optional<T> Parse(const NullableText& text) {
    return text ? JsonUtil::TryFromJson<T>(*text) : std::nullopt;
  }

  OvFile file{DataFile};
  OvConcurrentDict<std::string, std::string> cache;
};

}  // namespace pinfall::sdk
