/*
 * Gives untyped assets their fallback behaviour and derives the names under which an asset is
 * addressed. The import fallbacks only log a warning and leave the asset as it was.
 */
#include "valueassets/asset.h"

namespace pinfall {

std::string Asset::CacheName() const { return ReplaceAll(name, ".", "_"); }

void Asset::FromJson(std::string_view /*json*/) {
  Log::Warning("Child class of Asset should override FromJson()");
}

void Asset::FromOtherAsset(Asset& /*other*/) {
  Log::Warning("Child class of Asset should override FromOtherAsset()");
}

std::string Asset::ToJson() {
  const Json::Object fields{{"name", name}, {"mode", static_cast<std::int32_t>(mode)}};
  return Json(fields).Dump();
}

const std::string& Asset::getAssetVariableName() {
  // Kept after the first call, so a later change of `name` does not show here, while `CacheName`
  // follows it.
  if (_variableName.empty()) _variableName = StringToVariableName(name);
  return _variableName;
}

std::string Asset::StringToVariableName(std::string_view name) {
  std::string variable;
  bool afterDot = false;
  for (const char c : name) {
    if (c == '.') {
      // Only a flag is set, so a run of dots counts as one, "a..b" giving "aB", and a dot at the
      // end just disappears.
      afterDot = true;
      continue;
    }
    variable += afterDot ? ToUpper(std::string_view(&c, 1)) : std::string(1, c);
    afterDot = false;
  }
  return variable;
}

void Asset::DebugAssetName() { Log::Info("{}", getAssetVariableName()); }

}  // namespace pinfall
