#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/core/record.h"
#include "engine/scene/template.h"

namespace pinfall {

// A row of the level table.
struct LevelConfigItem {
  // Names the packaged stage.
  std::string id;
  bool isTextLevel = false;
  int timer = 0;
  // The stage's booster offers may show the hard-level offer.
  bool hardLevelOffer = false;
  // When set, the stage is downloaded from here.
  std::string levelUrl;
  PINFALL_FIELDS(id, isTextLevel, timer, hardLevelOffer, levelUrl)
};

// A stage that ships with the game: a built level when it has a template, else the packaged text of its name.
struct PackagedLevel {
  std::string name;
  Template prefab;
};

// The stages, by stage index: those that are packaged, and the table that can reorder, replace or add to
// them.
class LevelConfigAsset {
 public:
  // The key of downloaded level texts: the setting `levelKey`.
  static inline PerRun<std::string> ENCRYPT_KEY;

  std::vector<PackagedLevel> levels;
  // Where `UpdateConfig` fetches the designers' table.
  std::string ConfigUrl;
  std::vector<LevelConfigItem> levelConfigItems;

  // This run's copy of `tables/levels.tsv`, whose rows also name the packaged stages.
  static std::shared_ptr<LevelConfigAsset> Load();

  // The XML of a packaged stage; empty when there is none with that id. A text that is not plain is
  // decrypted with the key that the build used, whatever `ENCRYPT_KEY` is.
  static std::string ReadPackagedLevel(std::string_view id);
  // The XML in a downloaded text, which may be plain or encrypted; empty when it can't be decrypted.
  static std::string ReadDownloadedLevel(const std::string& text);

  // In stages.
  int LevelCount() const;
  // In levels, of the packaged stages only.
  int MaxLevel() const { return static_cast<int>(levels.size()) / 2; }
  // Null outside the table. A new table replaces the row, so copy it before a wait.
  const LevelConfigItem* GetLevelConfig(int index) const;
  // The packaged stage that the row names, else the one at that index. Null outside the packaged list.
  const PackagedLevel* GetLevel(int index);

  // Whether the text has the column `id` and at least one row. Any thread.
  static bool IsLevelTable(const std::string& text);
  // Replaces the rows with those of a level table. Any other text changes nothing.
  void ApplyContent(const std::string& text);
  // Downloads and applies the table, however long the server takes. A text that is no level table is not
  // cached.
  Routine DownloadConfig(std::string url, bool forceDownload);
  // Fetches `ConfigUrl` past the cache, and calls back whatever came of it.
  Routine UpdateConfig(Action callback = {});

 private:
  void IndexLevels();

  std::map<std::string, int> dictObject;
};

}  // namespace pinfall
