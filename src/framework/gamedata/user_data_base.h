#pragma once

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "framework/gamedata/storage_data_base.h"

namespace pinfall {

// The part of the player record that every game shares. The field names are the stored ones.
struct UserDataBase : StorageDataBase {
  static inline PerRun<Event<const std::string&>> OnDataChanged;

  bool isNewUser = true;
  bool boughtStarterPack = false;
  bool IsNoAds = false;
  int UserOpenAppSession = 0;
  int UserPlayedCount = 0;
  bool IsFinishTutorial = false;
  bool EnableMusic = true;
  int GraphicQuality = 0;
  bool EnableSound = true;
  bool EnableHaptic = true;
  bool EnableDynamicController = true;
  bool EnableDynamicBooster = true;
  bool EnableSwapControllerBooster = false;

  PINFALL_FIELDS(isNewUser, boughtStarterPack, IsNoAds, UserOpenAppSession, UserPlayedCount, IsFinishTutorial,
                 EnableMusic, GraphicQuality, EnableSound, EnableHaptic, EnableDynamicController,
                 EnableDynamicBooster, EnableSwapControllerBooster)
};

}  // namespace pinfall
