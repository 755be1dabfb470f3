#pragma once

#include "engine/core/calendar.h"

namespace pinfall::sdk {

// Sends one retention record for each calendar day on which the game starts.
class RetentionCheckService {
 public:
  // When the game last started, in the data store.
  static constexpr const char* LatestLoginDateKey = "LATEST_DATE";

  // After the first scene has loaded. The record waits for the SDK's start-up.
  static void Init();

  static LocalTime FirstLoginDate();
  // Calendar days since then; 0 when the clock was set back. Any thread.
  static int Retention();
  // Whether the last start was before today.
  static bool RetentionChanged();
};

}  // namespace pinfall::sdk
