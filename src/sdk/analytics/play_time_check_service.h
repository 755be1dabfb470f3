#pragma once

#include <cstdint>

namespace pinfall::sdk {

// At every game stop, posts how long the game has been in the foreground since it started or last continued.
class PlayTimeCheckService {
 public:
  // The game mode of those records.
  static constexpr const char* TotalTimeKey = "USER_TOTAL_TIME";

  // After the first scene has loaded.
  static void Init();
  // When this run started, in UTC seconds. Any thread.
  static std::int64_t SessionStartTime();
};

}  // namespace pinfall::sdk
