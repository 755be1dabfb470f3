/*
 * Starts from the packaged settings and lays an optional JSON file over them. Reading the fields
 * and checking the names are separate passes, and a JsonError from either leaves as one
 * runtime_error that names the file.
 */
#include "app/app_settings.h"

#include <fmt/core.h>

#include "engine/core/resources.h"

namespace pinfall {

AppSettings AppSettings::Load(const Path& overrides) {
  auto settings = Resources::Load<AppSettings>("settings.json");
  if (overrides.empty()) return settings;

  const auto text = Files::Read(overrides);
  if (!text) throw std::runtime_error(fmt::format("can't read the settings file {}", overrides.string()));
  try {
    const Json members = Json::Parse(*text);
    ReadFields(members, settings);
    // A misspelt name would leave its setting at the default without a word.
    for (const auto& [name, value] : members.AsObject()) {
      bool isKnown = false;
      // The callback runs for one field after another, so the flag has to keep an earlier match.
      ForEachField(settings,
                   [&](std::string_view field, const auto&) { isKnown = isKnown || field == name; });
      if (!isKnown) throw JsonError(name + ": there is no such setting");
    }
  } catch (const JsonError& error) {
    throw std::runtime_error(
        fmt::format("the settings file {} is wrong: {}", overrides.string(), error.what()));
  }
  return settings;
}

}  // namespace pinfall
