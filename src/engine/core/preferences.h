#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pinfall {

// The preference store: strings, integers and floats by key, in the data folder's `preferences.json`. A value
// of another type reads as the fallback. Changes reach the disk with `Save`, and when the app pauses or
// quits. Main thread only.
class Preferences {
 public:
  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the file when something has changed. After a failure the changes stay for the next attempt.
  static void Save();
  // Runs `changes` with every `Save` held back, and then saves once: a kill keeps all of them or none. False
  // when they have not reached the disk.
  static bool SaveTogether(const std::function<void()>& changes);
  // Writes the store as it is and keeps it so for the rest of the run: later changes are dropped. For a reset
  // that quits, which the saves on the way out must not undo.
  static void Seal();
};

}  // namespace pinfall
