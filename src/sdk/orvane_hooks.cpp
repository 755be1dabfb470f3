/*
 * Starts the SDK in two stages. The first stores the settings, registers the services under their
 * interfaces and prepares the file, device and log id data; the second starts what waits for a
 * loaded scene, such as the player's data and the play time and retention checks.
 */
#include "sdk/orvane_hooks.h"

#include "sdk/actions/ov_thread_service.h"
#include "sdk/analytics/basic_log.h"
#include "sdk/analytics/play_time_check_service.h"
#include "sdk/analytics/retention_check_service.h"
#include "sdk/attribution/orvane_advertising_id.h"
#include "sdk/attribution/orvane_apps_flyer_and_adjust.h"
#include "sdk/config/orvane_config.h"
#include "sdk/core/ov_generics.h"
#include "sdk/data/ov_data_pool.h"
#include "sdk/data/ov_device_info_repo.h"
#include "sdk/data/ov_player_info_repo.h"
#include "sdk/update/core_popup_force_update.h"

namespace pinfall::sdk {

// The settings are moved into the shared object before anything else, so that whatever is
// registered or started below can already read them.
void OrvaneHooks::BeforeSplashScreen(SdkSettings settings) {
  *sdkSettings = std::move(settings);

  // In this order: the configuration request carries the advertising id.
  OvGenerics::Register<IOvInit, OrvaneAdvertisingId>();
  OvGenerics::Register<IOvInit, OrvaneSDKInit>();
  OvGenerics::Register<IOvInit, OrvaneConfig::OvConfigInit>();
  OvGenerics::Register<ITerminalService, OvDataPool>();
  OvGenerics::Register<IPioneerService, OvThreadService>();

  OvFile::OnStart();
  OvDeviceInfoRepo::Init();
  LogIds::Init();
}

void OrvaneHooks::AfterFirstSceneLoaded() {
  OvThreadService::Init();
  OvAction::InitOvAction();
  // This only subscribes to `OrvaneMain::OnInitComplete`; the version check itself runs once that
  // event is raised.
  CorePopupForceUpdate::Init();
  OvPlayerInfoRepo::Init();
  PlayTimeCheckService::Init();
  RetentionCheckService::Init();
}

}  // namespace pinfall::sdk
