#include <cstdlib>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/record_json.h"
#include "engine/engine.h"
#include "game/config/firebase_config.h"
#include "game/config/level_config_asset.h"
#include "game/config/room_config_asset.h"
#include "game/data/user_data_service.h"
#include "game/progression/weekly_progression_config.h"
#include "sdk/config/config_response.h"
#include "sdk/config/ov_config_repo.h"
#include "sdk/data/json_util.h"
#include "sdk/data/ov_data_pool.h"
#include "support/temp_folder.h"

// The first byte of an input says where the rest arrives from, as the game would meet it: a file in the data
// folder, a stored record, a downloaded table or a server's reply. Anything may be refused, but only as the
// game refuses it, and nothing may crash or be caught by the frame loop.

namespace pinfall {
namespace {

enum class Source : std::uint8_t {
  PreferencesFile,
  Profile,
  SdkFile,
  LevelTable,
  RoomTable,
  WeeklyTable,
  RemoteConfig,
  AbReply,
  kCount
};

void Feed(Source source, const std::string& text, const Path& folder) {
  switch (source) {
    case Source::PreferencesFile:
      Files::Write(folder / "preferences.json", text);
      break;
    case Source::SdkFile:
      Files::Write(folder / "data" / (std::string(sdk::OvDataPool::DataFile) + ".txt"), text);
      break;
    default:
      break;
  }

  Engine engine{{.application = {.dataFolder = folder}, .seed = 1}};
  switch (source) {
    case Source::PreferencesFile:
      Preferences::GetInt("CurrentLevel");
      UserDataService::Instance().Save(true);
      break;
    case Source::Profile:
      Preferences::SetString("USER_DATA_PREF", text);
      UserDataService::Instance().Save(true);
      break;
    case Source::SdkFile:
      sdk::OvDataPool::Instance().GetOrDefault<std::string>("ov_first_open", "");
      break;
    case Source::LevelTable:
      if (LevelConfigAsset::IsLevelTable(text)) LevelConfigAsset::Load()->ApplyContent(text);
      break;
    case Source::RoomTable:
      RoomConfigAsset::Load()->ApplyConfig(text);
      break;
    case Source::WeeklyTable:
      if (WeeklyProgressionConfig::IsWeeklyTable(text)) WeeklyProgressionConfig::Load()->ApplyConfig(text);
      break;
    case Source::RemoteConfig:
      try {
        FromJson<FirebaseConfig>(Json::Parse(text));
      } catch (const JsonError&) {
      }
      break;
    case Source::AbReply:
      try {
        sdk::OvConfigRepo::Save(sdk::JsonUtil::FromJson<sdk::ConfigResponse>(text));
      } catch (const std::exception&) {
      }
      break;
    case Source::kCount:
      break;
  }
  engine.Step(1.0 / 60);
  if (Log::ExceptionCount() > 0) std::abort();
}

}  // namespace
}  // namespace pinfall

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pinfall;
  if (size == 0) return 0;
  static const bool quiet = (Log::SetEnabled(false), true);
  (void)quiet;
  const auto source = static_cast<Source>(data[0] % static_cast<std::uint8_t>(Source::kCount));
  const TempFolder folder;
  Feed(source, std::string(reinterpret_cast<const char*>(data + 1), size - 1), folder.path);
  return 0;
}
