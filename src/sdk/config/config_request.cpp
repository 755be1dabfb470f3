/*
 * Builds the request for the AB service from the stored player, device and configuration data,
 * posts it as JSON and parses the reply. The constructor gathers all the data, so `Connect` sends
 * the state as it was then, however late it is called.
 */
#include "sdk/config/config_request.h"

#include "sdk/actions/requests.h"
#include "sdk/config/ov_config_repo.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/data/ov_device_info_repo.h"
#include "sdk/data/ov_player_info_repo.h"
#include "sdk/data/ov_time.h"

namespace pinfall::sdk {
namespace {

constexpr const char* kPath = "/kapigateway/abtestingservice/sdk-request/get-config";

ValueMap PlayerProperties() {
  using Player = OvPlayerInfoRepo;
  // Read once, so that the three purchase values below come from the same answer.
  const InAppData purchases = Player::InApp::InAppLtv();
  // `retentionDay` is the difference of two day numbers: a first login on day 100 and a request on
  // day 103 give 3.
  ValueMap properties{
      {"platform", OvDeviceInfoRepo::Platform()},
      {"appversion", OvDeviceInfoRepo::AppVersion()},
      {"deviceId", OvDeviceInfoRepo::DeviceId()},
      {"deviceName", OvDeviceInfoRepo::DeviceName()},
      {"deviceOs", OvDeviceInfoRepo::DeviceOs()},
      {"firstLogin", Player::FirstLogInMillis()},
      {"installVersion", Player::InstallVersion()},
      {"accountId", Player::AccountID()},
      {"level", Player::MaxPassedLevel()},
      {"adLtv", ToJson(Player::Ad::AdLtv())},
      {"interAdCount", Player::Ad::AdCountOf(AdType::Interstitial)},
      {"rewardAdCount", Player::Ad::AdCountOf(AdType::Reward)},
      {"inAppCount", Player::InApp::InAppCount()},
      {"inAppMax", purchases.max},
      {"inAppTotal", purchases.total},
      {"inAppCurrency", purchases.isoCurrencyCode},
      {"retentionDay", OvTime::DateSinceEpoch(OvTime::CurrentTimeMillis()) -
                           OvTime::DateSinceEpoch(Player::FirstLogInMillis())},
  };
  properties.SetAll(Player::SelfDefine::Properties());
  return properties;
}

}  // namespace

ConfigRequest::ConfigRequest()
    : runningAbTesting(OvConfigRepo::RunningAbTesting()),
      packageName(OvDeviceInfoRepo::PackageName()),
      abTestingConfigs(OvConfigRepo::TestingConfigs()),
      campaignMeta(OvConfigRepo::CampaignMeta()),
      properties(PlayerProperties()) {}

ConfigResponse ConfigRequest::Connect() const {
  HttpRequest request;
  request.URL = sdkSettings->abTestingUrl + kPath;
  request.RequestType = "POST";
  request.JsonBody = JsonUtil::ToJson(*this);
  const std::string reply = request.InvokeAndGet();
  // The request keeps its failure instead of throwing it. Rethrowing here passes the original
  // exception to the caller, before the reply is parsed.
  if (request.Exception()) std::rethrow_exception(request.Exception());
  return JsonUtil::FromJson<ConfigResponse>(reply);
}

}  // namespace pinfall::sdk
