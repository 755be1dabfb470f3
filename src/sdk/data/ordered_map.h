#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace pinfall::sdk {

// A small map with text keys that keeps its entries in the order in which they were first set, because that
// order is part of what the servers receive.
template <class V>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, V>;
  using mapped_type = V;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

  // Null when the key is absent.
  const V* Find(std::string_view key) const {
    const auto entry = std::ranges::find(entries, key, &Entry::first);
    return entry == entries.end() ? nullptr : &entry->second;
  }
  // Appends the key when it is absent.
  V& operator[](std::string_view key) {
    const auto entry = std::ranges::find(entries, key, &Entry::first);
    return entry == entries.end() ? entries.emplace_back(key, V{}).second : entry->second;
  }
  void SetAll(const OrderedMap& other) {
    for (const auto& [key, value] : other) (*this)[key] = value;
  }
  void Remove(std::string_view key) {
    std::erase_if(entries, [key](const Entry& entry) { return entry.first == key; });
  }

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::vector<Entry> entries;
};

}  // namespace pinfall::sdk
