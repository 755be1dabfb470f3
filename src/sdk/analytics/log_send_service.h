#pragma once

#include "sdk/analytics/log_wrappers.h"
#include "sdk/containers/ov_queue.h"
#include "sdk/core/ov_singleton.h"

namespace pinfall::sdk {

// Posts the waiting envelopes as one batch every 15 s, from the first record of a run on. While the game is
// stopped they wait in the data store, and so outlive the run. No more than 101 wait, in the queue and the
// store together: when more would, the oldest go. Any thread.
class LogSendService : public OvSingleton<LogSendService> {
 public:
  // Their key in the data store.
  static constexpr const char* CachedRequestList = "Request_Queue";

  LogSendService();

  // A full queue drops its oldest envelope; while the game is stopped, that may be one that the stop saved.
  void Enqueue(DataWrapper envelope);
  std::vector<DataWrapper> Waiting() const { return waitingQueue.Snapshot(); }

  // Blocks. After a failure every envelope stays for the next run.
  void FlushQueue();

 private:
  static constexpr std::size_t kCapacity = 100;

  void SaveRequest();
  void LoadRequests();
  void Forget(const std::vector<DataWrapper>& sent);

  OvLimitQueue<DataWrapper> waitingQueue{kCapacity};
};

}  // namespace pinfall::sdk
