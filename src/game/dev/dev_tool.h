#pragma once

namespace pinfall {

// The developer switches. Each is a preference, off until it is set, and on disk as soon as it is.
class DevTool {
 public:
  // The level screen shows its developer panel.
  static bool ShowGameplayDevTool();
  static void SetShowGameplayDevTool(bool on);
  // No ad is shown, and a rewarded one counts as watched.
  static bool DisableAds();
  static void SetDisableAds(bool on);
  // Boosters cost no tickets.
  static bool DebugMode();
  static void SetDebugMode(bool on);
  // The in-level interface is invisible, for recordings.
  static bool HideGameplayUI();
  static void SetHideGameplayUI(bool on);
  // The log stays on after start-up, and its viewer opens.
  static bool ShowReporterOnStart();
  static void SetShowReporterOnStart(bool on);
  // Tables come from their debug addresses; they and the levels are fetched past the cache.
  static bool UseDebugLevelUrl();
  static void SetUseDebugLevelUrl(bool on);

  static void SetEnableLog(bool isOn);
  // Opens the in-game log viewer, when there is one.
  static void ShowReporter();
};

}  // namespace pinfall
