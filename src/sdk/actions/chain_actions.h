#pragma once

#include <chrono>

#include "sdk/actions/ov_action.h"
#include "sdk/data/ov_time.h"

namespace pinfall::sdk {

class ChainAction : public Decorator, public IChainAction {
 public:
  using Decorator::Decorator;

  // Cancels the wrapped action, and leaves the queue.
  void Cancel() override;

 protected:
  // Blocks until the condition holds. Throws when the game ends first, since no frame will come to change it.
  static void BlockUntil(const std::function<bool()>& condition);
};

// May run once the delay has passed since it was made.
class DelayAction : public ChainAction {
 public:
  DelayAction(Wrapped wrapped, std::chrono::milliseconds delayTime)
      : ChainAction(std::move(wrapped)), delayTime(delayTime) {}

  bool CanInvoke() const override;

 private:
  const std::int64_t createTime = OvTime::CurrentTimeMillis();
  const std::chrono::milliseconds delayTime;
};

// May run once the SDK's start-up has succeeded.
class WaitInit : public ChainAction {
 public:
  using ChainAction::ChainAction;

  bool CanInvoke() const override;
};

// Invoked on the main thread it runs at once; on any other, it is left for a later frame.
class MainThreadAction : public ChainAction {
 public:
  using ChainAction::ChainAction;

  void Invoke() override;
  void Cancel() override;

 protected:
  // Blocks until it has run, and throws its failure. False while the main thread is not known.
  bool InvokeAndWait();
};

// A decorator that passes on the result of the action that it wraps.
template <class Chain, class T>
class WithResult : public Chain, public IChainActionOf<T> {
 public:
  explicit WithResult(WrappedOf<T> wrapped, auto... arguments)
      : Chain(wrapped.action, arguments...), source(*wrapped.action) {}

  T Result() const override { return source.Result(); }

 private:
  const IContinuableActionOf<T>& source;
};

template <class T>
using DelayActionOf = WithResult<DelayAction, T>;

template <class T>
class WaitInitOf : public WithResult<WaitInit, T>, public IStartActionOf<T> {
 public:
  using WithResult<WaitInit, T>::WithResult;

  // Blocks until start-up has succeeded, which needs the main thread's frames.
  T InvokeAndGet() override {
    this->BlockUntil([this] { return this->CanInvoke(); });
    return IStartActionOf<T>::InvokeAndGet();
  }
};

template <class T>
class MainThreadActionOf : public WithResult<MainThreadAction, T> {
 public:
  using WithResult<MainThreadAction, T>::WithResult;

  // Blocks until the main thread has run it, and throws its failure.
  std::optional<T> TryInvoke() override {
    if (!this->InvokeAndWait()) return std::nullopt;
    return this->Result();
  }
};

}  // namespace pinfall::sdk
