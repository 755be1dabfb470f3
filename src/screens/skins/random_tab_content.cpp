/*
 * Runs a tab of skins: it fills the list, follows its selection and offers to unlock or equip the
 * selected skin. Ticket purchases and rewarded ads both end in `Grant`, which unlocks, equips,
 * saves and selects the skin. Lock and equip states are read from the user data each time rather
 * than kept here, so after a change there the cells and buttons must be refreshed. The list's
 * selection event does that for the buttons.
 */
#include "screens/skins/random_tab_content.h"

#include <fmt/format.h>

#include "engine/core/preferences.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/services/ads_service.h"
#include "framework/services/analytic_service.h"
#include "framework/utils/random_helper.h"
#include "game/analytics/mivo_event_names.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "game/screens/system_screen_data.h"

namespace pinfall {
namespace {

// By `ItemType`.
constexpr const char* kBoughtEvents[] = {MivoEventNames::ticket_skin_hat, MivoEventNames::ticket_skin_screw,
                                         MivoEventNames::ticket_skin_bg};
// Both arrays are indexed by the enum's value, so a new `ItemType` needs an entry in each at the
// same position.
constexpr const char* kWonEvents[] = {MivoEventNames::ad_rewarded_skin_hat,
                                      MivoEventNames::ad_rewarded_skin_screw,
                                      MivoEventNames::ad_rewarded_skin_bg};

UserDataService& Player() { return UserDataService::Instance(); }

}  // namespace

std::optional<ShopData> RandomTabContent::CreateEmptyItem() {
  return ShopData{
      .id = ShopData::EMPTY, .name = "No Hat", .itemType = itemType, .unlockType = UnlockType::Free};
}

void RandomTabContent::Init() {
  std::vector<ShopData> skins = GetItems();
  // The empty item goes first, so it is also what `Select(nullptr)` picks when no skin counts as
  // worn.
  if (const std::optional<ShopData> empty = CreateEmptyItem()) skins.insert(skins.begin(), *empty);
  const auto worn = std::ranges::find_if(
      skins, [this](const ShopData& skin) { return Player().IsEquipped(itemType, skin.id); });

  // The list takes a copy, so `worn` still points into this vector at the `Select` below.
  skinList->Init(skins);
  skinList->OnItemSelected.Add(this, &RandomTabContent::OnItemSelected);
  skinList->Select(worn == skins.end() ? nullptr : &*worn);
  RefreshButtons();
}

const ShopData* RandomTabContent::Selected() const {
  const SkinItem* cell = skinList->SelectedItem();
  return cell ? &*cell->data : nullptr;
}

bool RandomTabContent::IsUnlocked(const ShopData& skin) const {
  return Player().IsUnlocked(itemType, skin.id);
}

std::vector<ShopData> RandomTabContent::LockedSkins() const {
  std::vector<ShopData> locked = skinList->Data();
  std::erase_if(locked, [this](const ShopData& skin) { return IsUnlocked(skin); });
  return locked;
}

void RandomTabContent::Refresh() {
  skinList->Refresh();
  RefreshButtons();
}

void RandomTabContent::RefreshButtons() {
  const ShopData* skin = Selected();
  const bool unlocked = skin && IsUnlocked(*skin);
  if (skin) {
    priceUnlockText->text = fmt::format("x{0}", UnlockPrice(*skin));
    equipButton->interactable = !Player().IsEquipped(itemType, skin->id);
  }
  // With nothing selected this is off, the price keeps its old text and the locked look is shown.
  unlockButton->interactable = skin && !unlocked;
  CheckRandomButton();
  controls->SetState(unlocked ? 1 : 0);
}

void RandomTabContent::CheckRandomButton() { randomButton->interactable = !LockedSkins().empty(); }

void RandomTabContent::Grant(const ShopData& skin) {
  Player().Unlock(itemType, skin.id);
  Player().Equip(itemType, skin.id);
  Player().Save(false);
  // Comes after the changes above, because selecting redraws the cells and buttons from the user
  // data.
  skinList->Select(&skin);
  OnUnlocked.Raise();
}

void RandomTabContent::OnUnlockButtonClicked() {
  const ShopData* skin = Selected();
  if (!skin || IsUnlocked(*skin)) return;
  bool paid = false;
  // Together, or a kill between the two saves would take the tickets for nothing.
  Preferences::SaveTogether([&] {
    // Nothing is granted when the payment is refused. An `unlockValue` of 0 still costs 1 ticket.
    paid = Player().UseTicket(UnlockPrice(*skin));
    if (paid) Grant(*skin);
  });
  if (paid) return AnalyticService::Log(kBoughtEvents[static_cast<int>(itemType)]);
  Gui::Show(GUIName::GUI_MessagePopupHandler,
            {MessagePopupData{"Not enough tickets", "You don't have enough tickets to unlock this item"}});
}

void RandomTabContent::OnEquipButtonClicked() {
  const ShopData* skin = Selected();
  if (!skin || !IsUnlocked(*skin)) return;
  Player().Equip(itemType, skin->id);
  Player().Save(false);
  Refresh();
}

void RandomTabContent::OnRandomUnlockButtonClicked() {
  const std::vector<ShopData> locked = LockedSkins();
  if (locked.empty()) return;
  // The prize is drawn and copied before the ad, so the callback doesn't depend on `locked`. The
  // handle is tested because the tab can be gone when the ad ends.
  const Action onWatched = [self = Handle(*this), prize = RandomHelper::Choice(locked)] {
    if (!self) return;
    self->Grant(prize);
    AnalyticService::Log(kWonEvents[static_cast<int>(self->itemType)]);
  };
  AdsService::Instance().ShowRewardVideo(onWatched, {}, {}, {}, "random_unlock", "Home_Screen");
}

}  // namespace pinfall
