/*
 * Fetches a tab-separated sheet over HTTP and writes its values into the listed assets by variable
 * name. `Download` refills the retry budget and starts a routine on a persistent host object; the
 * routine hands the reply to `FromTSV`, which reduces it to unique key-value pairs, and
 * `FromDictionary` passes each value to the matching asset's `FromString`. A text that was applied
 * is stored under its address, from where `InitCache` replays it through the same path without a
 * request.
 */
#include "valueassets/config_asset.h"

#include <unordered_map>

#include "engine/core/per_run.h"
#include "engine/core/preferences.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"

namespace pinfall {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

Handle<VariableAssetMonoSingleton>& Host() {
  static PerRun<Handle<VariableAssetMonoSingleton>> host;
  return *host;
}

void Raise(const Action& action) {
  if (action) action();
}

}  // namespace

VariableAssetMonoSingleton& VariableAssetMonoSingleton::instance() {
  if (!Host()) {
    SceneObject& object = SceneObject::Create("VariableAssetMonoSingleton");
    Scenes::MakePersistent(object);
    // `Awake` is what fills `Host()`, so it has to run before `Add` returns; otherwise the
    // dereference below would meet an empty handle.
    object.Add<VariableAssetMonoSingleton>();
  }
  return *Host();
}

void VariableAssetMonoSingleton::Awake() { Host() = *this; }

void VariableAssetMonoSingleton::OnDestroy() {
  // When a later `Awake` has already registered another component, that newer registration stays
  // in place.
  if (Host() == this) Host() = nullptr;
}

void ConfigAsset::Download() {
  RetryCount = kRetries;
  RetryDownload();
}

void ConfigAsset::RetryDownload() {
  // The routine holds a handle, not a bare `this`, because the asset may be destroyed before the
  // routine starts.
  Handle<ConfigAsset> self(*this);
  VariableAssetMonoSingleton::instance().StartRoutine([self]() -> Routine {
    if (self) co_await self->IDownload();
  });
}

Routine ConfigAsset::IDownload() {
  Log::Info("Begin download config");
  Raise(OnBeginLoad);
  // Copied before the wait, so that the text is stored under the address it came from even if the
  // field changes meanwhile.
  const std::string url = TSV_configUrl;
  Handle<ConfigAsset> self(*this);
  const WebReply reply = co_await Http::Fetch({.url = url});
  // The asset may have gone during the fetch; no member may be touched before this check.
  if (!self) co_return;
  if (!reply.IsOk()) {
    // Only a failed request is retried: the budget runs 5, 4, 3, 2, 1, 0 over six attempts, and a
    // failure at 0 raises the error once. Each retry is a new routine, and this one ends.
    if (RetryCount > 0) {
      --RetryCount;
      RetryDownload();
    } else {
      Raise(OnLoadError);
    }
    co_return;
  }
  try {
    // Applying comes before storing, so a text that throws does not replace the stored one. Assets
    // filled before the throw keep their new values.
    FromTSV(reply.body);
    Preferences::SetString(url, reply.body);
    Preferences::Save();
    Raise(OnLoadComplete);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    Raise(OnLoadError);
  }
}

void ConfigAsset::InitCache() {
  const std::string cached = Preferences::GetString(TSV_configUrl);
  if (!cached.empty()) FromTSV(cached);
}

void ConfigAsset::FromTSV(std::string_view text) {
  Log::Info("tsv: {}", text);
  // Left in place, the mark would become part of the first key, which would then match no variable
  // name.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::pair<std::string, std::string>> map;
  // Where each key stands in `map`, so that a repeated key is found at once however long the sheet is.
  std::unordered_map<std::string, std::size_t> positions;
  for (HorizontalRecord& record : XReader::GetHorizontalData(text, '\t')) {
    if (record.key.starts_with("//")) continue;
    Log::Info("{}---{}", record.key, record.value);
    // `map.size()` is the index the pair will get if the key is new. A repeated key keeps its
    // first place but takes the last value: a=1, b=2, a=3 becomes a=3, b=2.
    const auto [same, added] = positions.try_emplace(record.key, map.size());
    if (added) {
      map.emplace_back(std::move(record.key), std::move(record.value));
    } else {
      map[same->second].second = std::move(record.value);
    }
  }
  FromDictionary(map);
}

void ConfigAsset::FromDictionary(const std::vector<std::pair<std::string, std::string>>& map) {
  std::map<std::string, Handle<Asset>> byName;
  if (const auto list = Value()) {
    for (const Handle<Asset>& asset : *list) {
      const std::string variable = getAssetVariableName(asset);
      // A null asset comes back with an empty name, so it is left out here after being logged.
      if (!variable.empty()) byName.emplace(variable, asset);
    }
  }
  for (const auto& [key, value] : map) {
    const auto target = byName.find(key);
    if (target != byName.end() && target->second) target->second->FromString(value);
  }
}

const std::map<std::string, Handle<Asset>>& ConfigAsset::DictConfig() {
  // Built at the first call and kept; later changes to the list or to variable names do not show
  // in it.
  if (!_dictConfig) {
    _dictConfig.emplace();
    if (const auto list = Value()) {
      for (const Handle<Asset>& asset : *list) {
        if (asset) _dictConfig->emplace(asset->getAssetVariableName(), asset);
      }
    }
  }
  return *_dictConfig;
}

std::string ConfigAsset::getAssetVariableName(const Handle<Asset>& asset) {
  if (!asset) {
    Log::Error("Asset null");
    return {};
  }
  return asset->getAssetVariableName();
}

void ConfigAsset::DebugAllName() {
  if (const auto list = Value()) {
    for (const Handle<Asset>& asset : *list) Log::Info("{}", getAssetVariableName(asset));
  }
}

}  // namespace pinfall
