#pragma once

#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/record.h"

namespace pinfall {

// What the local store remembers between runs: the purchases that the game has yet to confirm, and those
// that it can restore.
class StoreLedger {
 public:
  struct Entry {
    std::string productId;
    std::string transactionId;
    bool consumable = true;
    bool confirmed = false;
    PINFALL_FIELDS(productId, transactionId, consumable, confirmed)
  };

  explicit StoreLedger(Path file);

  const std::vector<Entry>& Entries() const { return content.purchases; }
  // The new purchase, on disk already. Null when it can't be written: then nothing was bought.
  const Entry* Add(const std::string& productId, bool consumable);
  // A confirmed consumable is forgotten.
  void Confirm(const std::string& transactionId);

 private:
  struct Content {
    std::int64_t orderCount = 0;
    std::vector<Entry> purchases;
    PINFALL_FIELDS(orderCount, purchases)
  };

  bool Write() const;

  Path file;
  Content content;
};

}  // namespace pinfall
