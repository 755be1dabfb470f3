/*
 * Serves the player's lasting values from per-run holders backed by the data pool. The account,
 * level and version go through cached values that read the store on first use, while the first-run
 * moment and the session number are settled when their holders are made. The self-defined
 * properties have no such cache and go to the pool on each call. The device record must be filled
 * first, since it supplies the defaults for account and version.
 */
#include "sdk/data/ov_player_info_repo.h"

#include "sdk/config/orvane_config.h"
#include "sdk/data/cached_value.h"
#include "sdk/data/ov_data_pool.h"
#include "sdk/data/ov_device_info_repo.h"
#include "sdk/data/ov_time.h"

namespace pinfall::sdk {
namespace {

OvDataPool& Pool() { return OvDataPool::Instance(); }

std::string ReadAccountID() {
  // The default is not stored, so the store holds an account id only once one has been set.
  return Pool().GetOrDefault(OvPlayerInfoRepo::AccountIDKey, OvDeviceInfoRepo::DeviceId());
}
int ReadMaxPassedLevel() { return Pool().GetOrSet(OvPlayerInfoRepo::MaxLevelKey, 0); }
std::string ReadInstallVersion() {
  // Stores the default too, so the version that first asked stays: after an update from 1.0 to 1.1
  // this still answers 1.0.
  return Pool().GetOrSet(OvPlayerInfoRepo::InstallVersionKey, OvDeviceInfoRepo::AppVersion());
}

PerRun<CachedValue<std::string>> accountId;
PerRun<CachedValue<int>> maxPassedLevel;
PerRun<CachedValue<std::string>> installVersion;

struct FirstRun {
  // Both members are filled together, so asking for either one fixes both. In later runs the
  // stored moments win over the current time.
  LocalTime dateTime = Pool().GetOrSet(OvPlayerInfoRepo::FirstLoginDateKey, Calendar::LocalNow());
  std::int64_t millis = Pool().GetOrSet(OvPlayerInfoRepo::FirstLoginMillisKey, OvTime::CurrentTimeMillis());
};
PerRun<FirstRun> firstRun;

struct Session {
  // Raised once, when the holder is made: the first run gets 1, the next 2, and asking again
  // within a run changes nothing.
  std::atomic<int> id = Pool().Increase(OvPlayerInfoRepo::SessionIDKey, 1);
};
PerRun<Session> session;

}  // namespace

void OvPlayerInfoRepo::Init() { FirstLogInMillis(); }
LocalTime OvPlayerInfoRepo::FirstLogInDateTime() { return firstRun->dateTime; }
LocalTime OvPlayerInfoRepo::FirstLoginDate() { return OvTime::DateOf(FirstLogInDateTime()); }
std::int64_t OvPlayerInfoRepo::FirstLogInMillis() { return firstRun->millis; }

std::string OvPlayerInfoRepo::AccountID() { return accountId->Get(ReadAccountID); }
void OvPlayerInfoRepo::SetAccountID(const std::string& id) { accountId->Set(AccountIDKey, id); }

int OvPlayerInfoRepo::MaxPassedLevel() { return maxPassedLevel->Get(ReadMaxPassedLevel); }

void OvPlayerInfoRepo::SetMaxPassedLevel(int level) {
  maxPassedLevel->Change(ReadMaxPassedLevel, MaxLevelKey, [level](int& highest) {
    // With 7 stored, a level of 5 or 7 answers false and nothing is written; 8 is kept and stored.
    if (level <= highest) return false;
    highest = level;
    return true;
  });
}

int OvPlayerInfoRepo::SessionId() { return session->id; }

void OvPlayerInfoRepo::SetSessionId(int id) {
  // Reaching the holder may first count this run in the store. The save comes after it, so that id
  // is what remains and the next run gets id + 1.
  session->id = id;
  Pool().Save(SessionIDKey, id);
}

std::string OvPlayerInfoRepo::InstallVersion() { return installVersion->Get(ReadInstallVersion); }
void OvPlayerInfoRepo::SetInstallVersion(const std::string& version) {
  installVersion->Set(InstallVersionKey, version);
}

NullableText OvPlayerInfoRepo::AbTestingVariable() { return OrvaneConfig::RunningAbTesting(); }
std::string OvPlayerInfoRepo::AbTestingValue() { return OrvaneConfig::AbTestingString(); }

ValueMap OvPlayerInfoRepo::SelfDefine::Properties() {
  return Pool().GetOrDefault(SelfDefinePropertiesKey, ValueMap());
}

void OvPlayerInfoRepo::SelfDefine::SetProperties(const ValueMap& properties) {
  Pool().Save(SelfDefinePropertiesKey, properties);
}

void OvPlayerInfoRepo::SelfDefine::AddProperty(const std::string& name, const std::string& value) {
  AddProperties({{name, value}});
}

void OvPlayerInfoRepo::SelfDefine::AddProperties(const ValueMap& added) {
  // Reading and saving are separate calls with no lock across both, so two threads at once could
  // lose a change. A name already present keeps its place and takes the new value; a new one goes
  // to the end.
  ValueMap properties = Properties();
  properties.SetAll(added);
  SetProperties(properties);
}

void OvPlayerInfoRepo::SelfDefine::RemoveProperty(const std::string& name) { RemoveProperties({name}); }

void OvPlayerInfoRepo::SelfDefine::RemoveProperties(const std::vector<std::string>& names) {
  ValueMap properties = Properties();
  // A name that is absent is passed over. Removing the last one leaves an empty map in the store,
  // whereas Clear removes the key.
  for (const std::string& name : names) properties.Remove(name);
  SetProperties(properties);
}

void OvPlayerInfoRepo::SelfDefine::Clear() { Pool().Delete(SelfDefinePropertiesKey); }

}  // namespace pinfall::sdk
