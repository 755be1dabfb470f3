#include "platform/local/store_ledger.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/calendar.h"
#include "engine/core/record_json.h"

namespace pinfall {

StoreLedger::StoreLedger(Path path) : file(std::move(path)) {
  const auto isSound = [](const std::string& text) {
    try {
      FromJson<Content>(Json::Parse(text));
      return true;
    } catch (const JsonError&) {
      return false;
    }
  };
  if (const auto text = Files::ReadStore(file, isSound)) content = FromJson<Content>(Json::Parse(*text));
}

const StoreLedger::Entry* StoreLedger::Add(const std::string& productId, bool consumable) {
  // The time keeps ids apart when the ledger is lost and the count starts again.
  const std::string transactionId =
      fmt::format("TEST.{}-{}", Calendar::UtcNow().time_since_epoch().count(), ++content.orderCount);
  content.purchases.push_back({productId, transactionId, consumable});
  if (Write()) return &content.purchases.back();
  content.purchases.pop_back();
  return nullptr;
}

void StoreLedger::Confirm(const std::string& transactionId) {
  const auto entry = std::ranges::find(content.purchases, transactionId, &Entry::transactionId);
  if (entry == content.purchases.end() || entry->confirmed) return;
  entry->confirmed = true;
  if (entry->consumable) content.purchases.erase(entry);
  Write();
}

bool StoreLedger::Write() const { return Files::WriteStore(file, ToJson(content).Dump(1) + "\n"); }

}  // namespace pinfall
