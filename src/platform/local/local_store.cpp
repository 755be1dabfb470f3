#include "platform/local/local_store.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "platform/local/local_dialog.h"

namespace pinfall {
namespace {

struct Listing {
  std::string id;
  std::string title;
  double price = 0;
  std::string picture;
  PINFALL_FIELDS(id, title, price, picture)
};

struct PriceList {
  std::string currencyCode;
  std::string currencySign;
  std::vector<Listing> products;
  PINFALL_FIELDS(currencyCode, currencySign, products)
};

}  // namespace

using enum PurchaseFailureReason;

LocalStore::LocalStore() : ledger(Application::DataFolder() / "store_ledger.json") {}

void LocalStore::Initialize(const std::vector<ProductDefinition>& definitions) {
  Answer([this, definitions] {
    const auto list = Resources::Load<PriceList>("config/local_store.json");
    std::vector<Product> products;
    offers.clear();
    for (const ProductDefinition& definition : definitions) {
      const auto listing = std::ranges::find(list.products, definition.id, &Listing::id);
      if (listing == list.products.end()) continue;
      products.push_back({listing->id, list.currencyCode, listing->price,
                          list.currencySign + Culture::Current().FormatGrouped(listing->price, 2)});
      offers.push_back({products.back(), listing->title, listing->picture, definition.consumable});
    }
    onProductsFetched.Raise(products);
    ReportLedger();
  });
}

const LocalStore::Offer* LocalStore::FindOffer(const std::string& productId) const {
  const auto offer =
      std::ranges::find_if(offers, [&](const Offer& each) { return each.product.id == productId; });
  return offer == offers.end() ? nullptr : &*offer;
}

const Product* LocalStore::FindProduct(const std::string& productId) const {
  const Offer* offer = FindOffer(productId);
  return offer ? &offer->product : nullptr;
}

void LocalStore::Purchase(const std::string& productId, const Tracked& owner, Buyer buyer) {
  Answer([this, order = Order{productId, owner.Identity(), std::move(buyer)}] { Begin(order); });
}

void LocalStore::Begin(const Order& order) {
  if (offers.empty()) return Refuse(order, {PurchasingUnavailable, "The store is not ready"});
  const Offer* offer = FindOffer(order.productId);
  if (!offer) return Refuse(order, {ProductUnavailable, "The store does not sell this product"});
  if (isDialogOpen) return Refuse(order, {ExistingPurchasePending, "Another purchase is under way"});
  if (!offer->consumable &&
      std::ranges::count(ledger.Entries(), order.productId, &StoreLedger::Entry::productId) > 0) {
    return Refuse(order, {DuplicateTransaction, "The product is owned already"});
  }

  const Action pay = [this, order] {
    isDialogOpen = false;
    Pay(order);
  };
  const Action cancel = [this, order] {
    isDialogOpen = false;
    Refuse(order, {UserCancelled, "The purchase was cancelled"});
  };
  isDialogOpen = true;
  LocalDialog::Open(*this, {.title = offer->title,
                            .text = offer->product.localizedPriceString,
                            .note = "Test purchase, nothing is charged",
                            .buttons = {{.name = "Buy", .label = "Buy", .onClick = pay, .isPrimary = true},
                                        {.name = "Close", .label = "Close", .onClick = cancel}},
                            .picture = offer->picture});
}

void LocalStore::Pay(const Order& order) {
  const StoreLedger::Entry* entry =
      Fails() ? nullptr : ledger.Add(order.productId, FindOffer(order.productId)->consumable);
  if (!entry) return Refuse(order, {PaymentDeclined, "The payment was declined"});
  Answer([this, order, product = Bought(*entry)] {
    if (order.owner.IsAlive() && order.buyer.onPurchased) Guarded([&] { order.buyer.onPurchased(product); });
    onPurchased.Raise(product);
  });
}

void LocalStore::Refuse(const Order& order, const PurchaseFailure& failure) {
  Answer([this, order, failure] {
    const Product* known = FindProduct(order.productId);
    const Product product = known ? *known : Product{.id = order.productId};
    if (order.owner.IsAlive() && order.buyer.onFailed)
      Guarded([&] { order.buyer.onFailed(product, failure); });
    onPurchaseFailed.Raise(product, failure);
  });
}

void LocalStore::RestoreTransactions(const Tracked& owner,
                                     std::function<void(bool success, std::string error)> done) {
  Answer(owner, [this, done] {
    if (Fails() || offers.empty()) return done(false, "The store can't be reached");
    ReportLedger();
    done(true, {});
  });
}

void LocalStore::ReportLedger() {
  // A copy, because the handlers confirm purchases.
  const std::vector<StoreLedger::Entry> entries = ledger.Entries();
  for (const StoreLedger::Entry& entry : entries) {
    if (FindOffer(entry.productId)) (entry.confirmed ? onRestored : onPurchased).Raise(Bought(entry));
  }
}

Product LocalStore::Bought(const StoreLedger::Entry& entry) const {
  Product product = *FindProduct(entry.productId);
  product.transactionId = entry.transactionId;
  product.receipt = Json(Json::Object{{"orderId", entry.transactionId},
                                      {"productId", entry.productId},
                                      {"purchaseToken", "token-" + entry.transactionId}})
                        .Dump();
  return product;
}

}  // namespace pinfall
