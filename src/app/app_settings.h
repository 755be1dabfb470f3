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

  std::string remoteConfigUrl;
  std::string levelTableUrl;
  std::string roomTableUrl;
  std::string weeklyTableUrl;
  // Downloads from this host are told apart by the end of their address, not by their file name.
  std::string documentsHost;

  std::string levelKey;
  std::string fileKey;
  std::string developerCode;
  std::string mediationAppKey;

  PINFALL_FIELDS(applicationId, eventLogUrl, abTestingUrl, remoteConfigUrl, levelTableUrl, roomTableUrl,
                 weeklyTableUrl, documentsHost, levelKey, fileKey, developerCode, mediationAppKey)

  // The defaults, overridden by the members that the file names when a path is given. Throws, with one line
  // fit for the user, when the file can't be read or holds a value of the wrong type.
  static AppSettings Load(const Path& overrides = {});
};

}  // namespace pinfall
