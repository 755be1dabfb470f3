#pragma once

#include "engine/core/preferences.h"
#include "game/data/user_data_service.h"
#include "support/engine_test.h"

namespace pinfall {

class ProfileTest : public EngineTest {
 protected:
  static UserDataService& Player() { return UserDataService::Instance(); }

  // Takes the place of a profile left by an earlier run. Call it before the first `Player`.
  static void StoreProfile(std::string_view json) {
    Preferences::SetString(UserDataService::USER_DATA_PREF, json);
  }

  // What a killed game would leave behind.
  Json PreferencesOnDisk() const {
    return Json::Parse(Files::Read(folder.path / "preferences.json").value_or("{}"));
  }
  Json ProfileOnDisk() const {
    const Json text = PreferencesOnDisk()[UserDataService::USER_DATA_PREF];
    return text.IsNull() ? Json() : Json::Parse(text.AsString());
  }
};

}  // namespace pinfall
