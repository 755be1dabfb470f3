#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/task.h"

namespace pinfall {

struct ModelConfig {
  std::string modelName;
  int piecesRequired = 0;
};

struct RoomConfig {
  std::string roomId;
  std::vector<ModelConfig> modelConfigs;

  // Ignores letter case; null when there is none.
  const ModelConfig* GetModelConfig(std::string_view modelName) const;
};

// How many puzzle pieces each model of each room needs. A late download replaces the list between two
// frames, so don't keep what a look-up gives.
class RoomConfigAsset : public std::enable_shared_from_this<RoomConfigAsset> {
 public:
  std::vector<RoomConfig> roomConfigs;

  // This run's copy of `tables/rooms.tsv`.
  static std::shared_ptr<RoomConfigAsset> Load();

  // Ignores letter case; null when there is none.
  const RoomConfig* GetRoomConfig(std::string_view roomId) const;

  // Replaces the rooms with those of a room table. Any other text changes nothing.
  void ApplyConfig(const std::string& text);
  // Waits at most 10 s for the table; one that arrives later is still applied.
  Routine DownloadConfig(std::string url, std::string debugUrl);
};

}  // namespace pinfall
