/*
 * Starts the attribution service and keeps its latest record twice: as JSON text in the data pool,
 * which lasts from run to run, and as single facts in memory behind one mutex. On waking, the
 * component first fills the facts from the stored text and then starts the service. A later report
 * is saved to the pool and read back by the same method, so old and new records take one path. The
 * getters answer with copies made under the mutex.
 */
#include "sdk/attribution/orvane_apps_flyer_and_adjust.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "platform/platform.h"
#include "sdk/data/ov_data_pool.h"

namespace pinfall::sdk {
namespace {

// A name must match a member of the JSON that `OnAttributionChanged` saves. One that is not found
// there leaves its fact unset, without an error.
constexpr std::pair<const char*, NullableText AttributionFacts::*> kFactOfMember[] = {
    {"trackerToken", &AttributionFacts::adjustTrackerToken},
    {"network", &AttributionFacts::adjustNetwork},
    {"campaign", &AttributionFacts::adjustCampaign},
    {"adgroup", &AttributionFacts::adjustAdGroup},
    {"creative", &AttributionFacts::adjustCreative},
    {"costType", &AttributionFacts::adjustCostType},
    {"costAmount", &AttributionFacts::adjustCostAmount},
    {"costCurrency", &AttributionFacts::adjustCostCurrency},
};

struct Known {
  std::mutex mutex;
  AttributionFacts facts;
  // As JSON.
  std::string adjustConversionData;
  std::string appsflyerConversionData;
};
PerRun<Known> known;

// Takes the mutex itself, so the caller must not hold it.
void SetFact(NullableText AttributionFacts::* fact, std::string value) {
  const std::scoped_lock lock(known->mutex);
  known->facts.*fact = std::move(value);
}

}  // namespace

OrvaneAdjustSettings OrvaneAdjustSettings::LoadInstance() {
  return Resources::Load<OrvaneAdjustSettings>("config/OrvaneAdjustSettings.json");
}

void OrvaneAdjustSettings::OnValidate() const {
  if (*validateEvent) (*validateEvent)();
}

AttributionFacts OrvaneAppsFlyerAndAdjust::Facts() {
  const std::scoped_lock lock(known->mutex);
  return known->facts;
}

std::string OrvaneAppsFlyerAndAdjust::AdjustConversionData() {
  const std::scoped_lock lock(known->mutex);
  return known->adjustConversionData;
}

std::string OrvaneAppsFlyerAndAdjust::AppsflyerConversionData() {
  const std::scoped_lock lock(known->mutex);
  return known->appsflyerConversionData;
}

void OrvaneAppsFlyerAndAdjust::Awake() {
  Scenes::MakePersistent(Object());
  // Makes the facts of an earlier run readable before the service reports anything.
  UpdateConvrersionData();
  Attribution& service = Platform::Get<Attribution>();
  service.Start({
      .appToken = OrvaneAdjustSettings::LoadInstance().appToken,
      .environment = AttributionEnvironment::Production,
      .allowSuppressLogLevel = true,
      .logLevel = AttributionLogLevel::Suppress,
      .sendInBackground = true,
      .callbackObjectName = "Adjust",
      .onAttributionChanged = OnAttributionChanged,
  });
  // The id is not among the members read from the stored record, so it is asked for in each run.
  SetFact(&AttributionFacts::adjustID, service.DeviceId());
  Log::Info("[Attribution] Device id: {}", service.DeviceId());
}

void OrvaneAppsFlyerAndAdjust::OnAttributionChanged(const std::optional<AdjustAttribution>& record) {
  if (!record) return;
  const std::string conversionData = ToJson(*record).Dump();
  Log::Info("------conversionData : {}", conversionData);
  // Must come before the update, which reads the record from the pool and not from here.
  OvDataPool::Instance().Save(AdjustConversionDataKey, conversionData);
  UpdateConvrersionData();
}

void OrvaneAppsFlyerAndAdjust::UpdateConvrersionData() {
  const auto conversionData = OvDataPool::Instance().GetOrSet<std::string>(AdjustConversionDataKey, "");
  {
    // The block releases the mutex before the loop below, where `SetFact` locks it again. It is
    // not recursive, so holding on would deadlock.
    const std::scoped_lock lock(known->mutex);
    known->adjustConversionData = conversionData;
  }
  // Nothing has been stored yet, and empty text would not parse as JSON.
  if (conversionData.empty()) return;
  try {
    const Json record = Json::Parse(conversionData);
    for (const auto& [member, fact] : kFactOfMember) {
      // A null member leaves its fact as it was.
      if (!record[member].IsNull()) SetFact(fact, JsonUtil::FromValue<std::string>(record[member]));
    }
  } catch (const JsonError& error) {
    Log::Info("------conversionData error : {}", error.what());
  }
}

Steps OrvaneSDKInit::Init() {
  SceneObject::Create("OrvaneSDKInit").Add<OrvaneAppsFlyerAndAdjust>();
  co_yield {};
}

}  // namespace pinfall::sdk
