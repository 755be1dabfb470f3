#pragma once

#include <string>

#include "engine/core/files.h"
#include "engine/core/record.h"

namespace pinfall {

// Every address, key and id. The defaults are in `assets/settings.json`; an empty address means that no
// request is made.
struct AppSettings {
  std::string applicationId;

  std::string eventLogUrl;
  std::string abTestingUrl;
  // Home pages that show whether the internet can be reached: in most places, and where those are blocked.
  std::string probeUrl;
  std::string persianProbeUrl;
  std::string chineseProbeUrl;
  // Whether the local consent service takes the player for one who has to be asked.
  bool consentRequired = false;

  std::string remoteConfigUrl;
  std::string levelTableUrl;
  std::string roomTableUrl;
  std::string weeklyTableUrl;
  // Take the place of those three while the developer switch for debug addresses is on.
  std::string levelTableDebugUrl;
  std::string roomTableDebugUrl;
  std::string weeklyTableDebugUrl;
  // The designers' level table, which the developer screen fetches.
  std::string levelSheetUrl;
  // The store's web site, for the game's listing page.
  std::string storeWebUrl;
  // The sheet that fills the tweak scene's values.
  std::string tweakSheetUrl;
  // Downloads from this host are told apart by the end of their address, not by their file name.
  std::string documentsHost;

  std::string levelKey;
  std::string fileKey;
  std::string developerCode;
  std::string mediationAppKey;
  // The attribution service's token for the purchase event.
  std::string purchaseEventToken;
  std::string appOpenAdUnitAndroid;
  std::string appOpenAdUnitIos;
  std::string interstitialAdUnitAndroid;
  std::string interstitialAdUnitIos;

  PINFALL_FIELDS(applicationId, eventLogUrl, abTestingUrl, probeUrl, persianProbeUrl, chineseProbeUrl,
                 consentRequired, remoteConfigUrl, levelTableUrl, roomTableUrl, weeklyTableUrl,
                 levelTableDebugUrl, roomTableDebugUrl, weeklyTableDebugUrl, levelSheetUrl, tweakSheetUrl,
                 storeWebUrl, documentsHost, levelKey, fileKey, developerCode, mediationAppKey,
                 purchaseEventToken, appOpenAdUnitAndroid, appOpenAdUnitIos, interstitialAdUnitAndroid,
                 interstitialAdUnitIos)

  // The defaults, overridden by the members that the file names when a path is given. Throws, with one line
  // fit for the user, when the file can't be read, names a member that is no setting, or holds a value of the
  // wrong type.
  static AppSettings Load(const Path& overrides = {});
};

}  // namespace pinfall
