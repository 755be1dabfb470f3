/*
 * Keeps the table of levels and finds the row, the packaged entry and the text of a level. The
 * packaged table gives the first rows and, from them, the list of packaged levels; a downloaded
 * table replaces the rows alone. A row is therefore matched to its packaged level by id and not by
 * position. Packaged and downloaded texts share one deciphering step but take their keys from
 * different places.
 */
#include "game/config/level_config_asset.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/net/http.h"
#include "framework/utils/encryption.h"
#include "game/config/content_table.h"
#include "game/config/shared_asset.h"
#include "game/data/entries.h"

namespace pinfall {
namespace {

// Every other column may be left out.
bool HasLevelColumns(const std::string& text) { return HasColumns(text, {"id"}); }

// The build encrypts with the default of the setting, which no settings file can change.
std::string PackagedKey() { return Resources::LoadJson("settings.json")["levelKey"].AsString(); }

// A plain level begins with its XML declaration; anything else is taken for ciphertext.
std::string Deciphered(const std::string& text, const std::string& key) {
  return text.starts_with("<?xml") ? text : Encryption::Decrypt(text, key);
}

}  // namespace

std::shared_ptr<LevelConfigAsset> LevelConfigAsset::Load() {
  return SharedAsset<LevelConfigAsset>([] {
    LevelConfigAsset asset;
    asset.levelConfigItems = ReadRows<LevelConfigItem>(PackagedTable("levels"));
    for (const LevelConfigItem& row : asset.levelConfigItems) asset.levels.push_back({.name = row.id});
    return asset;
  });
}

std::string LevelConfigAsset::ReadPackagedLevel(std::string_view id) {
  // The id becomes part of a path, so one that is not a plain file name gets the same empty text
  // as a level that is not there.
  if (!Files::IsPlainName(id)) return {};
  const auto text = Resources::LoadText(fmt::format("levels/{}.txt", id));
  return text ? Deciphered(*text, PackagedKey()) : "";
}

std::string LevelConfigAsset::ReadDownloadedLevel(const std::string& text) {
  return text.empty() ? text : Deciphered(text, *ENCRYPT_KEY);
}

int LevelConfigAsset::LevelCount() const {
  // The rows decide as soon as there are any, so a downloaded table can change the count while
  // `levels` stays the same.
  return static_cast<int>(levelConfigItems.empty() ? levels.size() : levelConfigItems.size());
}

const LevelConfigItem* LevelConfigAsset::GetLevelConfig(int index) const {
  return EntryAt(levelConfigItems, index);
}

const PackagedLevel* LevelConfigAsset::GetLevel(int index) {
  const PackagedLevel* atIndex = EntryAt(levels, index);
  const LevelConfigItem* row = GetLevelConfig(index);
  // Without a row the position alone decides, and an index outside `levels` gives null.
  if (!atIndex || !row) return atIndex;

  // ApplyContent replaces the rows but not `levels`, so the index still holds after a download.
  if (dictObject.empty()) IndexLevels();
  // If the first row names the level that is packaged third, index 0 gives levels[2]. An id that
  // no packaged level has falls back to the position.
  if (const auto named = dictObject.find(row->id); named != dictObject.end())
    return EntryAt(levels, named->second);
  Log::Warning("Cannot find level with id: {}", row->id);
  return atIndex;
}

void LevelConfigAsset::IndexLevels() {
  for (int index = 0; index < std::ssize(levels); ++index) {
    // emplace keeps the entry already there, so of two levels with one name the first is found.
    if (!dictObject.emplace(levels[index].name, index).second) Log::Warning("Duplicated name");
  }
}

// Works on its argument alone and touches no rows, which matters because a download asks it on a
// pool thread.
bool LevelConfigAsset::IsLevelTable(const std::string& text) {
  return HasLevelColumns(text) && !ReadRows<LevelConfigItem>(text).empty();
}

void LevelConfigAsset::ApplyContent(const std::string& text) {
  if (text.empty()) return;
  if (!HasLevelColumns(text))
    return Log::Warning("[LevelConfigAsset] Refused a text that is not the level table");

  // Read into a local first, so that a table without rows leaves the current one in place.
  std::vector<LevelConfigItem> rows = ReadRows<LevelConfigItem>(text);
  if (rows.empty()) return;
  // The old rows are destroyed here, so a pointer that GetLevelConfig gave earlier must not be
  // used afterwards.
  levelConfigItems = std::move(rows);
  Log::Info("ApplyContent: {}", levelConfigItems.size());
}

// `apply` holds a bare `this`, so the asset must outlive the download.
Routine LevelConfigAsset::DownloadConfig(std::string url, bool forceDownload) {
  return DownloadTable({.url = std::move(url),
                        .forced = forceDownload,
                        .isTable = IsLevelTable,
                        .apply = [this](const std::string& text) { ApplyContent(text); }});
}

Routine LevelConfigAsset::UpdateConfig(Action callback) {
  Log::Info("UpdateConfig: {}", ConfigUrl);
  const WebReply reply = co_await Http::Fetch({.url = ConfigUrl});
  if (reply.IsOk()) {
    Log::Info("Received: {}", reply.body);
    ApplyContent(reply.body);
  }
  // Also runs when the reply is not OK or its text was refused, so it marks the end of the attempt
  // and not its success.
  if (callback) callback();
}

}  // namespace pinfall
