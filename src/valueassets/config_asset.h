#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "valueassets/asset.h"

namespace pinfall {

// The persistent object on which sheets download, so that a download survives scene loads.
class VariableAssetMonoSingleton : public Component {
 public:
  // Made, and kept across scene loads, when there is none.
  static VariableAssetMonoSingleton& instance();

 private:
  void Awake() override;
  void OnDestroy() override;
};

// A sheet of two tab-separated columns, fetched from `TSV_configUrl`, whose lines give the assets of its
// list new values by their variable names. The last text that was applied whole is kept in the preference
// store under the address, for `InitCache` at the next start.
class ConfigAsset : public AssetT<SharedList<Handle<Asset>>> {
 public:
  using AssetT::AssetT;

  static constexpr int kRetries = 5;

  std::string TSV_configUrl;
  // At the start of every attempt.
  Action OnBeginLoad;
  // When the last attempt has failed, or a downloaded text could not be applied.
  Action OnLoadError;
  // After a downloaded text was applied and kept.
  Action OnLoadComplete;
  // Attempts still allowed after the current one.
  int RetryCount = 0;

  // Up to six attempts in all, one straight after the other. Returns at once.
  void Download();
  void RetryDownload();
  // Applies the kept text, when there is one.
  void InitCache();
  // A key that names no listed asset, an empty line and a line whose key begins with "//" change nothing.
  void FromTSV(std::string_view text) override;
  // Of two listed assets with one variable name, the first is the one filled.
  void FromDictionary(const std::vector<std::pair<std::string, std::string>>& map);
  const std::map<std::string, Handle<Asset>>& DictConfig();
  std::string getAssetVariableName(const Handle<Asset>& asset);
  void DebugAllName();

 private:
  Routine IDownload();

  std::optional<std::map<std::string, Handle<Asset>>> _dictConfig;
};

}  // namespace pinfall
