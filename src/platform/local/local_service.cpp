#include "platform/local/local_service.h"

#include "engine/routines/thread_pool.h"

namespace pinfall {

void LocalService::Answer(const Tracked& owner, Action answer) const {
  if (behaviour == Behaviour::StaySilent || !answer) return;
  ThreadPool::PostToMainThread([self = Identity(), owner = owner.Identity(), answer = std::move(answer)] {
    if (self.IsAlive() && owner.IsAlive()) answer();
  });
}

}  // namespace pinfall
