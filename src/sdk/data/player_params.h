/*
 * Forwards each call straight to the player and device repositories, so that callers of the
 * earlier interface share one set of data with the newer code. Neither class holds state: a value
 * set here is at once the repository's value, and whatever order of calls the repositories need
 * applies here too.
 */
#pragma once

#include "sdk/data/ov_device_info_repo.h"
#include "sdk/data/ov_player_info_repo.h"

namespace pinfall::sdk {

// The repositories under the names of the SDK's earlier interface.

class PlayerParams {
  using Repo = OvPlayerInfoRepo;

 public:
  static std::string AccountID() { return Repo::AccountID(); }
  static void SetAccountID(const std::string& id) { Repo::SetAccountID(id); }
  static NullableText AbTestingVariable() { return Repo::AbTestingVariable(); }
  static std::string AbTestingValue() { return Repo::AbTestingValue(); }
  static LocalTime FirstLoginDate() { return Repo::FirstLoginDate(); }
  static int MaxPassedLevel() { return Repo::MaxPassedLevel(); }
  static void SetMaxPassedLevel(int level) { Repo::SetMaxPassedLevel(level); }
  // The four ad counters go through one pair of repository functions, told apart by `AdType`. The
  // setters replace the count, so a caller that counts one more ad reads, adds and writes back.
  static int InterstitialAdCount() { return Repo::Ad::AdCountOf(AdType::Interstitial); }
  static void SetInterstitialAdCount(int count) { Repo::Ad::SetAdCountOf(AdType::Interstitial, count); }
  static int RewardAdCount() { return Repo::Ad::AdCountOf(AdType::Reward); }
  static void SetRewardAdCount(int count) { Repo::Ad::SetAdCountOf(AdType::Reward, count); }
  static int SessionId() { return Repo::SessionId(); }
};

class OvDeviceInfo {
  using Repo = OvDeviceInfoRepo;

 public:
  // The game's id is the package name. These getters hand out references to the repository's own
  // strings, not copies.
  static const std::string& GameId() { return Repo::PackageName(); }
  static const std::string& GameName() { return Repo::GameName(); }
  static const std::string& Platform() { return Repo::Platform(); }
  static const std::string& AppVersion() { return Repo::AppVersion(); }
  static const std::string& SdkCoreVersion() { return Repo::SdkCoreVersion(); }
  static const std::string& DeviceName() { return Repo::DeviceName(); }
  static const std::string& DeviceId() { return Repo::DeviceId(); }
  // The first login belongs to the player's data, so these two read the player repository, unlike
  // the rest of the class.
  static LocalTime FirstLogInDateTime() { return OvPlayerInfoRepo::FirstLogInDateTime(); }
  static std::int64_t FirstLogInMillis() { return OvPlayerInfoRepo::FirstLogInMillis(); }
};

}  // namespace pinfall::sdk
