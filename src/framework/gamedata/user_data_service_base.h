#pragma once

#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/gamedata/user_data_base.h"
#include "framework/utils/singleton.h"

namespace pinfall {

// Loads the player record, and saves it: every few seconds while it is dirty, and when the app pauses or
// quits.
template <class Service, std::derived_from<UserDataBase> Record>
class UserDataServiceBase : public SingletonMono<Service> {
 public:
  static constexpr std::string_view USER_DATA_PREF = "USER_DATA_PREF";

  // For the service to raise.
  Event<> OnUserDataChanged;
  float saveInterval = 5;
  int currentQuality = 0;
  float timeShowFullAds = 0;

  // The record is there as soon as the routine has started; `IsInited` follows at the end of the frame.
  virtual Routine Init() {
    if (!userData) LoadUserData();
    co_await EndOfFrame();
    isInited = true;
    Log::Info("-----> Init! {}", StorageDataBase::ToJSonString(*userData));
  }

  // Null before `Init`.
  Record* UserData() { return userData ? &*userData : nullptr; }
  const Record* UserData() const { return userData ? &*userData : nullptr; }
  bool IsInited() const { return isInited; }
  // Whether this run had to create the record.
  bool IsNewUser() const { return isNewUser; }

  void SetDirty() { isDirty = true; }
  // Writes the record when it is dirty, or when forced.
  virtual void Save(bool force = false) {
    if (!userData || (!isDirty && !force)) return;
    isDirty = false;
    StorageDataBase::SaveData(*userData, USER_DATA_PREF);
    Log::Info("-----> save! {}", Preferences::GetString(USER_DATA_PREF));
  }

  // Autosaving is skipped while this answers true.
  virtual bool GamePlayIsPlaying() const { return false; }

 protected:
  virtual void LoadUserData() {
    try {
      userData = StorageDataBase::LoadData<Record>(USER_DATA_PREF);
      // A field of the wrong type costs only that field, but the text is still worth keeping.
      if (userData) FromJson<Record>(Json::Parse(Preferences::GetString(USER_DATA_PREF)), Mismatch::Throw);
    } catch (const JsonError& error) {
      StorageDataBase::SetAside(USER_DATA_PREF, error.what());
      if (userData) StorageDataBase::SaveData(*userData, USER_DATA_PREF);
    }
    if (!userData) CreateNewUserData();
  }
  virtual void CreateNewUserData() {
    userData.emplace();
    isNewUser = true;
  }

  void Update() override {
    timer += Time::Delta();
    if (timer <= saveInterval) return;
    timer = 0;
    if (!GamePlayIsPlaying()) Save(false);
  }
  void OnApplicationPause(bool paused) override {
    if (paused) Save(true);
  }
  // A desktop window closes without a pause before it.
  void OnApplicationQuit() override { Save(true); }

  std::optional<Record> userData;
  bool isDirty = false;

 private:
  float timer = 0;
  bool isInited = false;
  bool isNewUser = false;
};

}  // namespace pinfall
