/*
 * Turns the text of a room table, which has one row per model, into a list of rooms that each hold
 * their models, and looks rooms and models up in it. The packaged table fills the list on first
 * use. A downloaded one goes through the same parser and then replaces the whole list.
 */
#include "game/config/room_config_asset.h"

#include "engine/core/log.h"
#include "game/config/content_table.h"
#include "game/config/shared_asset.h"
#include "game/data/entries.h"

namespace pinfall {
namespace {

struct RoomParseConfig {
  std::string roomId;
  std::string modelName;
  int piecesRequired = 0;
  PINFALL_FIELDS(roomId, modelName, piecesRequired)
};

bool HasRoomColumns(const std::string& text) {
  return HasColumns(text, {"roomId", "modelName", "piecesRequired"});
}

// A header alone passes the column check but is no table here: at least one row must be read.
bool IsRoomTable(const std::string& text) {
  return HasRoomColumns(text) && !ReadRows<RoomParseConfig>(text).empty();
}

}  // namespace

const ModelConfig* RoomConfig::GetModelConfig(std::string_view modelName) const {
  return FindEntryIgnoringCase(modelConfigs, &ModelConfig::modelName, modelName);
}

std::shared_ptr<RoomConfigAsset> RoomConfigAsset::Load() {
  return SharedAsset<RoomConfigAsset>([] {
    RoomConfigAsset asset;
    asset.ApplyConfig(PackagedTable("rooms"));
    return asset;
  });
}

const RoomConfig* RoomConfigAsset::GetRoomConfig(std::string_view roomId) const {
  return FindEntryIgnoringCase(roomConfigs, &RoomConfig::roomId, roomId);
}

void RoomConfigAsset::ApplyConfig(const std::string& text) {
  if (text.empty()) return;
  if (!HasRoomColumns(text))
    return Log::Warning("[RoomConfigAsset] Refused a text that is not the room table");

  // Built aside, so that a table without rows leaves the present rooms in place.
  std::vector<RoomConfig> rooms;
  // The rows of a room need not be adjacent: r1, r2, r1 gives two rooms, the first with two
  // models.
  for (const RoomParseConfig& row : ReadRows<RoomParseConfig>(text))
    FindOrAddEntry(rooms, &RoomConfig::roomId, row.roomId)
        .modelConfigs.push_back({row.modelName, row.piecesRequired});
  if (!rooms.empty()) roomConfigs = std::move(rooms);
}

Routine RoomConfigAsset::DownloadConfig(std::string url, std::string debugUrl) {
  auto download = TableDownload::From(std::move(url), std::move(debugUrl));
  download.isTable = IsRoomTable;
  // Holds a share of the asset, so that a table arriving after the wait still has a living target.
  // The asset must therefore be owned by a `shared_ptr`.
  download.apply = [self = shared_from_this()](const std::string& text) { self->ApplyConfig(text); };
  Log::Info("[RoomConfigAsset] DownloadConfig: {}", download.url);
  co_await WaitForTable(std::move(download));
  Log::Info("[RoomConfigAsset] Done! {}", roomConfigs.size());
}

}  // namespace pinfall
