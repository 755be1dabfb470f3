#include "sdk/analytics/log_send_service.h"

#include "sdk/actions/end_actions.h"
#include "sdk/analytics/analytic_config.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/data/ov_data_pool.h"

namespace pinfall::sdk {
namespace {

constexpr std::chrono::seconds kFlushInterval{15};

using Saved = std::optional<std::vector<DataWrapper>>;

// Envelopes move between the queue and the saved list only in here, under the lock of the list's key, so
// that whoever holds it finds each one in exactly one of the two.
void ChangeSaved(const std::function<Saved(Saved)>& change) {
  OvDataPool::Instance().Compute<std::vector<DataWrapper>>(LogSendService::CachedRequestList, change);
}

}  // namespace

LogSendService::LogSendService() {
  LoadRequests();
  OvGameObj::OnGameStop->Add([this] { SaveRequest(); });
  OvGameObj::OnGameContinue->Add([this] { LoadRequests(); });
  const auto flushing = std::make_shared<RepeatAction>([this] { FlushQueue(); }, kFlushInterval);
  flushing->Schedule();
}

void LogSendService::Enqueue(DataWrapper envelope) {
  ChangeSaved([&](Saved saved) {
    waitingQueue.Enqueue(std::move(envelope));
    // What a stop saved is older than anything queued since.
    if (saved) {
      const std::size_t room = waitingQueue.Capacity() - waitingQueue.Count();
      if (saved->size() > room)
        saved->erase(saved->begin(), saved->end() - static_cast<std::ptrdiff_t>(room));
    }
    return saved;
  });
}

void LogSendService::FlushQueue() {
  if (sdkSettings->eventLogUrl.empty()) return;
  const std::vector<DataWrapper> snapshot = waitingQueue.Snapshot();
  if (snapshot.empty()) return;
  try {
    BatchWrapper(snapshot).Send();
    Forget(snapshot);
  } catch (const std::exception& failure) {
    ORVANE_LOG(AnalyticLogger, Warning(failure));
  }
}

// By value, not by count: during the post some may have been pushed out, or saved by a stop.
void LogSendService::Forget(const std::vector<DataWrapper>& sent) {
  ChangeSaved([&](Saved saved) {
    for (const DataWrapper& envelope : sent) {
      if (waitingQueue.Remove(envelope) || !saved) continue;
      if (const auto copy = std::ranges::find(*saved, envelope); copy != saved->end()) saved->erase(copy);
    }
    return saved;
  });
}

void LogSendService::SaveRequest() {
  ChangeSaved([this](const Saved&) { return waitingQueue.Clear(); });
}

void LogSendService::LoadRequests() {
  ChangeSaved([this](const Saved& saved) {
    if (saved) waitingQueue.PutBack(*saved);
    return std::nullopt;
  });
}

}  // namespace pinfall::sdk
