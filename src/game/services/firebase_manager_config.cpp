/*
 * Keeps one JSON text as the configuration in force: first the one cached in preferences or,
 * failing that, the packaged defaults, then the values of a fetch once they are activated. A fetch
 * runs through callbacks, from StartRemoteConfig to OnFetchCompleted and, only when its status is
 * success, on to OnActivated. There ShowAllConfigs joins the active values into one object, checks
 * that it reads as a FirebaseConfig and caches it. isFetching stays true until that chain has
 * ended, and start-up waits on it.
 */
#include "engine/core/culture.h"
#include "engine/core/preferences.h"
#include "engine/core/resources.h"
#include "game/config/firebase_config.h"
#include "game/services/firebase_manager.h"
#include "platform/platform.h"

namespace pinfall {
namespace {

constexpr std::string_view kPackagedDefaults = "configs/firebaseconfig";

RemoteConfigClient& Client() { return Platform::Get<RemoteConfigClient>(); }

std::string TimeText(UtcTime time) { return Culture::Current().Format(ClockFace(time)); }

}  // namespace

void FirebaseManager::LoadStoredConfig() {
  defaultsConfig =
      Preferences::GetString(CONFIG_FIREBASE_LOCAL, Resources::LoadText(kPackagedDefaults).value_or(""));
}

void FirebaseManager::StartRemoteConfig() {
  Log::Info("Load EnableRemoteConfigModule");
  isFetching = true;
  Client().SetDefaults({});
  Client().Fetch(std::chrono::seconds(0), *this, [this](FetchOutcome outcome) { OnFetchCompleted(outcome); });
}

void FirebaseManager::OnFetchCompleted(FetchOutcome outcome) {
  const FetchInfo info = Client().LastFetch();
  // A successful fetch is not settled yet, because the text changes only after activation. Any
  // other ending settles it here, so that start-up stops waiting.
  isFetching = outcome == FetchOutcome::Completed && info.status == FetchStatus::Success;

  if (outcome != FetchOutcome::Completed) {
    if (outcome == FetchOutcome::Canceled) Log::Warning("[RemoteConfig] Fetch canceled.");
    if (outcome == FetchOutcome::Faulted) Log::Error("[RemoteConfig] Fetch encountered an error.");
    onRemoteConfigFetchComplete->Raise(false);
    return;
  }

  Log::Info("[RemoteConfig] Fetch completed successfully!");
  switch (info.status) {
    case FetchStatus::Success:
      Log::Info("[RemoteConfig] Remote data loaded and ready (last fetch time {}).",
                TimeText(info.fetchTime));
      Client().Activate(*this, [this] { OnActivated(); });
      break;
    case FetchStatus::Throttled:
      Log::Error("[RemoteConfig] Fetch throttled until {}", TimeText(info.throttledEndTime));
      break;
    case FetchStatus::Failure:
      Log::Error("[RemoteConfig] Fetch failed for unknown reason");
      break;
    case FetchStatus::Pending:
      Log::Error("[RemoteConfig] Latest Fetch call still pending.");
      break;
  }
}

void FirebaseManager::OnActivated() {
  // The text has to be in place before isFetching falls, since start-up parses it as soon as the
  // fetch counts as settled.
  ShowAllConfigs();
  isFetching = false;
  isRemoteConfigFetchComplete = true;
  onRemoteConfigFetchComplete->Raise(true);
}

// The values go in as they are, so each must be JSON itself.
std::string FirebaseManager::GetRemoteConfigJson() {
  // Keys are quoted by Dump and values pasted raw: a key a with the text 1 and a key b with the
  // text true give {"a":1,"b":true}. Without values the result is empty, not {}, which tells the
  // caller to keep the text it has.
  std::string members;
  for (const auto& [key, text] : Client().ActiveValues())
    members += fmt::format("{}{}:{}", members.empty() ? "" : ",", Json(key).Dump(), text);
  return members.empty() ? "" : "{" + members + "}";
}

void FirebaseManager::ShowAllConfigs() {
  try {
    const std::string text = GetRemoteConfigJson();
    Log::Info("ShowAllConfigs::: {}", text);
    if (!text.empty()) {
      // Throws for a text that the game could not read, which must not take the place of one that it can.
      FromJson<FirebaseConfig>(Json::Parse(text));
      defaultsConfig = text;
    }
    Preferences::SetString(CONFIG_FIREBASE_LOCAL, defaultsConfig);
    Preferences::Save();
  } catch (const std::exception& error) {
    Log::Error("GetRemoteConfigJson: {}", error.what());
  }
}

}  // namespace pinfall
