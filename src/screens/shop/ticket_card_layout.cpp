/*
 * Builds one ticket card with all six looks stacked in it, each a full-size card of its own, and
 * registers them with a switcher so that one look can be chosen later. The amount and the buy
 * button are added once, after the cards, and serve every look.
 */
#include <fmt/core.h>

#include "screens/shop/pack_layout.h"
#include "screens/shop/shop_ticket_manager.h"

namespace pinfall {
namespace {

// By look. A pack with a tag has a golden card.
constexpr std::string_view kTags[ShopTicketManager::kTicketPacks] = {"", "", "", "POPULAR", "", "BEST VALUE"};

}  // namespace

ShopTicketItem& BuildTicketCard(SceneObject& root, std::string_view productId) {
  SetRect(root, {.size = kTicketCardSize});
  ShopTicketItem& item = root.Add<ShopTicketItem>();
  item.iconState = root.Add<VisualStateSwitcher>();

  for (int index = 0; index < ShopTicketManager::kTicketPacks; ++index) {
    const std::string picture = fmt::format("shop/tickets_{}", index + 1);
    const std::string_view tag = kTags[index];
    SceneObject& card =
        AddCard(root, "Card", tag.empty() ? CardLook::Plain : CardLook::Gold, kFillParent).Object();
    AddIcon(card, "Picture", picture, {0, 80}, 236);
    if (!tag.empty()) AddTag(card, "Tag", std::string(tag), {{0, -2}, {240, 0}, Anchor::kTop});
    // The picture's path is also the look's name: index 3 gives "shop/tickets_4", which is golden
    // and tagged POPULAR.
    item.iconState->AddLook(picture, {card});
  }

  item.ticketAmountTxt = AddText(root, "Amount", "", OutlinedText(66, Hue::Orange), {{0, -26}, {240, 80}});
  AddBuyButton(item, productId, {{0, 88}, {244, 108}, Anchor::kBottom});
  item.iAPButton = item.iapButton;
  return item;
}

}  // namespace pinfall
