#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "framework/gamedata/user_data_service_base.h"
#include "game/config/item_config_asset.h"
#include "game/data/user_data.h"

namespace pinfall {

// Reads and changes the player's profile. A change is on disk before its event is raised, unless its comment
// says that it is only marked for the periodic save, or kept in memory until something else saves. Amounts
// are not checked.
class UserDataService : public UserDataServiceBase<UserDataService, UserData> {
 public:
  // With `ShownTicket`.
  Event<int> OnTicketChanged;
  Event<bool> OnMusicChanged;
  Event<bool> OnRemoveAdsChanged;
  Event<> OnBoosterchanged;
  Event<> OnEquippedHatChanged;
  Event<> OnEquippedScrewChanged;
  Event<> OnEquippedBGChanged;
  Event<> OnEquippedBoosterChanged;

  int Ticket() { return Profile().ticket; }
  void SetTicket(int balance);
  // These two also send a resource record.
  void AddTicket(int amount);
  // False, and no change, when the balance is too small.
  bool UseTicket(int amount);
  // What a counter shows: the balance, less the tickets that are still flying towards it.
  int ShownTicket() { return std::max(Ticket() - flyingTickets, 0); }
  // For `TicketFlight`: adds the tickets, and keeps them off the counters until they have landed.
  void AddFlyingTickets(int amount);
  void LandTickets(int amount);
  int UnClaimedTicket() { return Profile().unClaimedTicket; }
  // In memory.
  void SetUnClaimedTicket(int amount) { Profile().unClaimedTicket = amount; }

  int BoosterHammer() { return Profile().boosterHammer; }
  void SetBoosterHammer(int count);
  int BoosterUndo() { return Profile().boosterUndo; }
  void SetBoosterUndo(int count);
  int BoosterUnscrew() { return Profile().boosterUnscrew; }
  void SetBoosterUnscrew(int count);
  int BoosterReplay() { return Profile().boosterReplay; }
  void SetBoosterReplay(int count);
  // For those four only; any other id changes nothing.
  void AddBooster(std::string_view id, int amount);

  // Purchases of a booster in this stage, which raise its price.
  int GetBoosterUsedTime(std::string_view id);
  // In memory. Answers with the count now held: 0 in a profile that has never counted a use.
  int SetBoosterUsedTime(std::string_view id, int times);
  void AddBoosterUsedTime(std::string_view id);

  // The pre-level boosters that are owned.
  const std::vector<BoosterData>& EquippedBoosters() { return Profile().equippedBoosters; }
  bool CanEquippedBooster(std::string_view id);
  int GetEquippedBoosterAmount(std::string_view id);
  void ClaimMechanicBooster(std::string_view id, int amount);
  // Those selected for the next level. The selection is changed in memory.
  const std::vector<BoosterData>& UseBoosters() { return Profile().useBoosters; }
  bool IsEquippedBooster(std::string_view id);
  void EquippedBooster(std::string id, bool isEquipped);
  void ClearAllEquipedBooster() { Profile().useBoosters.clear(); }
  // Takes the selected amount from the owned one. The selection stays.
  void UseEquippedBooster(std::string_view id);
  // Empties both lists, in memory.
  void ClearBoosterData();

  // Empty until one is chosen or `IsEquipped` is asked. Changes of skins are marked.
  const std::string& EquippedHat() { return Profile().equippedHat; }
  void SetEquippedHat(std::string_view id);
  const std::string& EquippedScrew() { return Profile().equippedScrew; }
  void SetEquippedScrew(std::string_view id);
  const std::string& EquippedBG() { return Profile().equippedBG; }
  void SetEquippedBG(std::string_view id);
  void Equip(ItemType type, std::string_view id);
  bool IsEquipped(ItemType type, std::string_view id);
  bool IsUnlocked(ItemType type, std::string_view id);
  void Unlock(ItemType type, std::string_view id);

  // A period that is found over stays over, also when the clock is turned back.
  bool IsVipSubscription();
  bool WasActiveVip();
  // Extends the running period, or starts one now.
  void AddVipDays(int days, std::string_view bundleId);
  // By the no-ads purchase or a running VIP period. The setter is for the purchase.
  bool IsRemovedAds() { return Profile().IsNoAds || IsVipSubscription(); }
  void SetRemovedAds(bool removed);
  bool IsBoughtStarterPack() { return Profile().boughtStarterPack; }
  void SetBoughtStarterPack(bool bought) { Store(Profile().boughtStarterPack, bought); }
  // Answers with the count that includes this purchase.
  int CountPurchaseTrackingData(std::string_view productId);
  void AddPackagePurchared(std::string_view productId) { CountPurchaseTrackingData(productId); }
  int GetPurchaseCount(std::string_view productId);

  // Puzzle pieces for the rooms. A change is marked.
  int Puzzle() { return Profile().roomInfo.puzzleAmount; }
  void SetPuzzle(int amount) { Mark(Profile().roomInfo.puzzleAmount, amount); }

  bool EnableMusic() { return Profile().EnableMusic; }
  void SetEnableMusic(bool on);
  bool EnableSound() { return Profile().EnableSound; }
  void SetEnableSound(bool on) { Store(Profile().EnableSound, on); }
  bool EnableHaptic() { return Profile().EnableHaptic; }
  void SetEnableHaptic(bool on) { Store(Profile().EnableHaptic, on); }

  // 0 before the profile is loaded.
  int LoseCount();
  void CountLose();
  void ResetLoseCount();
  void AddQuitTrackingData(int level);
  int GetQuitTrackingData(int level);

  // For developers.
  void ExpireVip();
  void ClearRemoveAds() { SetRemovedAds(false); }

  // The record itself. Asked for before `Init` has run, as in a tool scene, it is loaded on the spot.
  pinfall::UserData& Profile();

 private:
  void LoadUserData() override;

  // Both answer false, and do nothing, when the field already holds the value.
  bool Mark(auto& field, const auto& value) {
    if (field == value) return false;
    field = value;
    SetDirty();
    return true;
  }
  bool Store(auto& field, const auto& value) {
    if (!Mark(field, value)) return false;
    Save(false);
    return true;
  }

  std::vector<std::string>* UnlockedSkins(ItemType type);

  int flyingTickets = 0;
};

}  // namespace pinfall
