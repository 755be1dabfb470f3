/*
 * Gathers the facts about the host from system files, `uname` and the locale variables. What can't
 * be read becomes a fallback word instead of an error, so a machine without some entry still gets
 * a full set.
 */
#include <cstdlib>
#include <fstream>

#include <sys/utsname.h>

#include "engine/core/strings.h"
#include "platform/local/local_device.h"

namespace pinfall {
namespace {

// The facts are read before there is a window, so the screen is the canvas that every window shows.
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
constexpr float kScreenDpi = 96;

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"}, {"de", "German"},     {"en", "English"},    {"es", "Spanish"},    {"fa", "Persian"},
    {"fr", "French"}, {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},
    {"nl", "Dutch"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"},    {"sv", "Swedish"},
    {"th", "Thai"},   {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

// What follows the label on the first line that begins with it.
std::string ReadEntry(const char* path, std::string_view label = "") {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(label)) continue;
    // "model name\t: X" gives "X", and "DRIVER=abc" gives "abc". A label with nothing after it
    // does not end the search.
    const std::size_t value = line.find_first_not_of(" \t:=", label.size());
    if (value != std::string::npos) return std::string(Trim(line.substr(value)));
  }
  // Also reached when the file can't be opened, as it then yields no lines.
  return "unknown";
}

// "pt_BR.UTF-8" becomes "pt-BR".
std::string HostCultureName() {
  // In the order in which POSIX ranks them; an empty variable counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || *value == '\0') continue;
    const std::string_view locale = value;
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    // "C.UTF-8" has become "C" here. It names no language, and since it outranks the variables
    // after it, the search ends with the default.
    if (name == "C" || name == "POSIX") break;
    return ReplaceAll(name, "_", "-");
  }
  return "en-US";
}

std::string LanguageOf(std::string_view cultureName) {
  for (const auto& [code, language] : kLanguages) {
    // Only the part before the hyphen counts: "pt-BR" is looked up as "pt". Without a hyphen the
    // whole name is compared.
    if (cultureName.substr(0, cultureName.find('-')) == code) return std::string(language);
  }
  return "Unknown";
}

}  // namespace

DeviceFacts LocalDevice::ReadHostFacts() {
  // Zeroed, so that the fields are empty strings if `uname` fails.
  utsname system{};
  uname(&system);
  const std::string cultureName = HostCultureName();
  return {
      .name = system.nodename,
      .model = ReadEntry("/sys/class/dmi/id/product_name"),
      .type = "Desktop",
      .operatingSystem = std::string(system.sysname) + " " + system.release,
      .processor = ReadEntry("/proc/cpuinfo", "model name"),
      .graphicsDevice = ReadEntry("/sys/class/drm/card0/device/uevent", "DRIVER"),
      .graphicsInterface = "OpenGL",
      .screenWidth = kScreenWidth,
      .screenHeight = kScreenHeight,
      .screenDpi = kScreenDpi,
      .language = LanguageOf(cultureName),
      .cultureName = cultureName,
  };
}

}  // namespace pinfall
