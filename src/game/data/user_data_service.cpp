/*
 * Carries out changes to tickets, music and the counts of losses and quits. Each goes through
 * `Profile`, which loads the record when needed, and is saved before listeners hear of it or a
 * resource record is sent.
 */
#include "game/data/user_data_service.h"

#include "game/analytics/mivo_analytics_helper.h"
#include "game/data/counting.h"
#include "game/data/entries.h"

namespace pinfall {
namespace {

void LogTickets(bool earned, int amount) {
  MivoAnalyticsHelper::OrvaneResourceLog(earned, "ticket", "ticket", "ticket", amount);
}

}  // namespace

pinfall::UserData& UserDataService::Profile() {
  if (!userData) LoadUserData();
  return *userData;
}

void UserDataService::LoadUserData() {
  UserDataServiceBase::LoadUserData();
  // Must follow the base class's load, which provides the record to repair.
  userData->ResetValuesOutOfRange();
}

void UserDataService::SetTicket(int balance) {
  if (Store(Profile().ticket, balance)) OnTicketChanged.Raise(ShownTicket());
}

void UserDataService::AddTicket(int amount) {
  SetTicket(SaturatingAdd(Ticket(), amount));
  Save(true);
  LogTickets(true, amount);
}

void UserDataService::AddFlyingTickets(int amount) {
  // Counted as flying before the balance grows, so the event shows no jump: with 100 tickets,
  // adding 20 shows 120 - 20 = 100, and landing them shows 120.
  flyingTickets += amount;
  AddTicket(amount);
}

void UserDataService::LandTickets(int amount) {
  flyingTickets -= amount;
  OnTicketChanged.Raise(ShownTicket());
}

bool UserDataService::UseTicket(int amount) {
  if (Ticket() < amount) return false;
  SetTicket(Ticket() - amount);
  Save(true);
  LogTickets(false, amount);
  return true;
}

void UserDataService::SetEnableMusic(bool on) {
  if (Store(Profile().EnableMusic, on)) OnMusicChanged.Raise(on);
}

// Reads the record directly, because `Profile` would load it.
int UserDataService::LoseCount() { return userData ? userData->loseCount : 0; }

void UserDataService::CountLose() {
  Increment(Profile().loseCount);
  Save(true);
}

void UserDataService::ResetLoseCount() {
  Profile().loseCount = 0;
  Save(true);
}

void UserDataService::AddQuitTrackingData(int level) {
  // The first quit of a level adds its entry at 0 and raises it to 1.
  Increment(FindOrAddEntry(Profile().quitTrackingData, &QuitTrackingData::level, level).count);
  Save(true);
}

int UserDataService::GetQuitTrackingData(int level) {
  // Asking adds no entry, unlike counting.
  const QuitTrackingData* quits = FindEntry(Profile().quitTrackingData, &QuitTrackingData::level, level);
  return quits ? quits->count : 0;
}

}  // namespace pinfall
