/*
 * Keeps two kinds of boosters in the player's profile: four plain counts, and a stock of claimed
 * boosters from which the player selects some to use. A count changes through its setter, which
 * raises the change event when the store answers true. Claimed boosters enter the stock, selecting
 * one puts it on a second list, and using it takes the selected amount out of the stock. A third,
 * optional list counts how often a booster was used.
 */
#include "game/config/booster_config_asset.h"
#include "game/data/counting.h"
#include "game/data/entries.h"
#include "game/data/user_data_service.h"

namespace pinfall {

void UserDataService::SetBoosterHammer(int count) {
  if (Store(Profile().boosterHammer, count)) OnBoosterchanged.Raise();
}

void UserDataService::SetBoosterUndo(int count) {
  if (Store(Profile().boosterUndo, count)) OnBoosterchanged.Raise();
}

void UserDataService::SetBoosterUnscrew(int count) {
  if (Store(Profile().boosterUnscrew, count)) OnBoosterchanged.Raise();
}

void UserDataService::SetBoosterReplay(int count) {
  if (Store(Profile().boosterReplay, count)) OnBoosterchanged.Raise();
}

// Goes through the setters so that the change event is raised there. The addition stops at the
// limits of int instead of wrapping, and an id other than these four changes nothing.
void UserDataService::AddBooster(std::string_view id, int amount) {
  if (id == BoosterConfig::HAMMER) {
    SetBoosterHammer(SaturatingAdd(BoosterHammer(), amount));
  } else if (id == BoosterConfig::UNDO) {
    SetBoosterUndo(SaturatingAdd(BoosterUndo(), amount));
  } else if (id == BoosterConfig::UNSCREW) {
    SetBoosterUnscrew(SaturatingAdd(BoosterUnscrew(), amount));
  } else if (id == BoosterConfig::RETRY) {
    // The RETRY id feeds the count that the profile calls boosterReplay.
    SetBoosterReplay(SaturatingAdd(BoosterReplay(), amount));
  }
}

int UserDataService::GetBoosterUsedTime(std::string_view id) {
  const auto& counts = Profile().boosterUseTimes;
  // A profile without the list reads like one without the entry: the answer is 0.
  const BoosterUseTimes* uses = counts ? FindEntry(*counts, &BoosterUseTimes::id, id) : nullptr;
  return uses ? uses->usedTimes : 0;
}

// Answers with what was stored. Without a list nothing is written and the answer is 0, even for a
// positive `times`; AddBoosterUsedTime is what creates the list.
int UserDataService::SetBoosterUsedTime(std::string_view id, int times) {
  auto& counts = Profile().boosterUseTimes;
  if (!counts) return 0;
  FindOrAddEntry(*counts, &BoosterUseTimes::id, id).usedTimes = times;
  return times;
}

void UserDataService::AddBoosterUsedTime(std::string_view id) {
  auto& counts = Profile().boosterUseTimes;
  // The first use creates the list; the dereference below needs it.
  if (!counts) counts.emplace();
  Increment(FindOrAddEntry(*counts, &BoosterUseTimes::id, id).usedTimes);
  Save(true);
}

// Looks for an entry and ignores its amount. That works because UseEquippedBooster erases an entry
// that has run out.
bool UserDataService::CanEquippedBooster(std::string_view id) {
  return FindEntry(EquippedBoosters(), &BoosterData::id, id) != nullptr;
}

int UserDataService::GetEquippedBoosterAmount(std::string_view id) {
  const BoosterData* owned = FindEntry(EquippedBoosters(), &BoosterData::id, id);
  return owned ? owned->amount : 0;
}

// Tops up the entry for the id, or adds one first. The save comes before the event, so listeners
// run after it.
void UserDataService::ClaimMechanicBooster(std::string_view id, int amount) {
  Increment(FindOrAddEntry(Profile().equippedBoosters, &BoosterData::id, id).amount, amount);
  Save(true);
  OnEquippedBoosterChanged.Raise();
}

bool UserDataService::IsEquippedBooster(std::string_view id) {
  return FindEntry(UseBoosters(), &BoosterData::id, id) != nullptr;
}

void UserDataService::EquippedBooster(std::string id, bool isEquipped) {
  if (!isEquipped) {
    std::erase_if(Profile().useBoosters, [&id](const BoosterData& selected) { return selected.id == id; });
  } else if (!IsEquippedBooster(id)) {
    // The check above keeps an id from being selected twice. The amount of 1 is what
    // UseEquippedBooster later subtracts.
    Profile().useBoosters.push_back({std::move(id), 1});
  }
}

// Needs the booster both in stock and selected, and otherwise changes nothing. With 3 in stock and
// 1 selected, 2 remain; the selection itself stays.
void UserDataService::UseEquippedBooster(std::string_view id) {
  std::vector<BoosterData>& stock = Profile().equippedBoosters;
  // An iterator rather than a pointer, because erasing the entry below needs one.
  const auto owned = std::ranges::find(stock, id, &BoosterData::id);
  const BoosterData* selected = FindEntry(UseBoosters(), &BoosterData::id, id);
  if (owned == stock.end() || !selected) return;
  owned->amount -= selected->amount;
  // A stock of 1 falls to 0 and its entry goes. `owned` is invalid after that.
  if (owned->amount <= 0) stock.erase(owned);
  Save(true);
  OnEquippedBoosterChanged.Raise();
}

void UserDataService::ClearBoosterData() {
  Profile().equippedBoosters.clear();
  ClearAllEquipedBooster();
}

}  // namespace pinfall
