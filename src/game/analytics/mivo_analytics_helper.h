#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/analytics/mivo_event_names.h"

namespace pinfall {

enum class AdType : std::uint8_t;
struct MediationImpression;

// Turns what happens in the game into analytics traffic. "The level" and "the stage" are those that
// `GameService` names at the moment of the call. Main thread only.
class MivoAnalyticsHelper : public MivoEventNames {
 public:
  // Fills a template's {0}.
  static std::string Format(std::string_view eventFormat, std::string_view value);
  static std::string Format(std::string_view eventFormat, int value);
  // Fills {0} with the level number and {1} with the stage within it.
  static std::string FormatForStage(std::string_view eventFormat);

  static void LogNormalEvent(const std::string& finalEventName);
  // With `logD0`, the first day of play also sends the name followed by "_d0".
  static void LogLevelEvent(std::string_view eventFormat, bool logD0 = true);
  // The name tells how often the player has quit this level.
  static void LogLevelQuit();
  // Once ever for each number.
  static void CheckLogCheckPoint(int checkPoint);
  static void OrvaneLogLevelStart();
  static void OrvaneLogLevelComplete(int timePlayed);
  // Also counts the stage's failures.
  static void OrvaneLogLevelFail();

  static void SetUserPropertiesOnStart();
  static void SetUserLevelProperty(int level);
  // Adds a price, in the store's currency, to what the player has paid.
  static void SetUserPayingProperty(double payDolar);

  // These queue a record for the event-log service. Times are in seconds.
  static void OrvinInAppLog(const std::string& productId, const std::string& currencyCode, double price,
                            const std::string& transactionId, const std::string& receipt,
                            const std::string& where);
  static void OrvaneLevelLog(int duration, bool isWin);
  static void OrvaneAdsLog(AdType type, const std::string& where);
  static void OrvaneAdImpressionLog(const MediationImpression& impression, const std::string& adWhere);
  static void OrvaneResourceLog(bool earn, const std::string& type, const std::string& itemId,
                                const std::string& currency, std::int64_t amount);
  static void OrvaneSessionLog(int time, const std::string& gameMode);

  // The funnel that shows where new players drop off. Each step is sent once, and only while it is on.
  static bool CanLogFN_UserDrop();
  static void SetCanLogFN_UserDrop(bool value);
  // The number of the funnel's next step.
  static int UserDropPriority();
  static void SetUserDropPriority(int value);
  static void LogOrvane_FNStart();
  static void LogOrvane_FNLevelStart();
  static void LogOrvane_FNLevelComplete();
};

}  // namespace pinfall
