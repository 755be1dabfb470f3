/*
 * Searches run from front to back and take the field to compare as a member pointer, so they work
 * for different record types. What they return points into the caller's list and is lost when that
 * list reallocates.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"

// Look-ups in lists of records. Each gives the first match, or null.

namespace pinfall {

// The pointer is const when the list is, so a mutable list gives an entry that can be changed.
template <class List, class Field, class Key>
auto FindEntry(List& entries, Field field, const Key& key) -> decltype(entries.data()) {
  const auto found = std::ranges::find(entries, key, field);
  return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
const Entry* FindEntryIgnoringCase(const std::vector<Entry>& entries, std::string Entry::* field,
                                   std::string_view key) {
  const auto found =
      std::ranges::find_if(entries, [&](const Entry& entry) { return EqualsIgnoreCase(entry.*field, key); });
  return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
const Entry* EntryAt(const std::vector<Entry>& entries, int index) {
  // `std::ssize` is signed, which keeps the comparison with an `int` free of conversion surprises.
  return index >= 0 && index < std::ssize(entries) ? &entries[index] : nullptr;
}

// Appends an entry with that key when there is none.
template <class Entry, class Field, class Key>
Entry& FindOrAddEntry(std::vector<Entry>& entries, Field Entry::* field, const Key& key) {
  if (Entry* found = FindEntry(entries, field, key)) return *found;
  // Fields other than the key keep their defaults, so a new counter starts at 0.
  Entry& added = entries.emplace_back();
  added.*field = key;
  return added;
}

}  // namespace pinfall
