#pragma once

#include <optional>
#include <string>

namespace pinfall {

struct DeviceFacts {
  // The name that its owner sees.
  std::string name;
  std::string model;
  // "Handheld" or "Desktop".
  std::string type;
  std::string operatingSystem;
  std::string processor;
  std::string graphicsDevice;
  std::string graphicsInterface;
  int screenWidth = 0;
  int screenHeight = 0;
  float screenDpi = 0;
  // The system language by its English name, "English" or "Vietnamese", and by its culture's, "vi-VN".
  std::string language;
  std::string cultureName;
};

// The machine that the game runs on.
class Device {
 public:
  virtual ~Device() = default;

  // Any thread. The other methods are for the main thread.
  virtual const DeviceFacts& Facts() const = 0;

  // The id that the system keeps for this app, and the one for advertisers. Nothing when it won't tell.
  virtual std::optional<std::string> SecureId() = 0;
  virtual std::optional<std::string> AdvertisingId() = 0;
  // Always answers.
  virtual std::string UniqueIdentifier() = 0;

  // Hands the address to whichever app handles its scheme, and returns at once.
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace pinfall
