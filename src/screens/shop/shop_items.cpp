/*
 * Extends the binding of an item with its ticket amount and picture.
 */
#include "screens/shop/shop_items.h"

#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/core/record_json.h"

namespace pinfall {

void ShopTicketItem::Init(const ShopTicketItemData* entry) {
  if (!entry) return;
  Init(*entry, entry->viewIndex);
  Log::Info("View index {}", ToJson(*entry).Dump());
}

void ShopTicketItem::Init(const ShopTicketItemData& entry, int index) {
  // The qualified name matters: a plain `Init(&entry)` would reach the override above, which calls
  // this one again without end.
  IAPItem::Init(&entry);
  ticketAmountTxt->text = Culture::Current().FormatGrouped(entry.ticketAmount);
  iconState->SetState(index);
}

}  // namespace pinfall
