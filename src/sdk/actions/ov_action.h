#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "engine/core/per_run.h"
#include "sdk/containers/ov_queue.h"

namespace pinfall::sdk {

// Work for a pool thread. Every method may be called from any thread.
class IOvAction {
 public:
  virtual ~IOvAction() = default;

  // The outcome of the last run.
  virtual std::exception_ptr Exception() const = 0;
  virtual bool Done() const = 0;
  // Only for an action that a `std::shared_ptr` owns.
  virtual void Schedule() = 0;
  virtual void Cancel() = 0;
  // Runs it on the calling thread. A failure is recorded, not thrown.
  virtual void Invoke() = 0;
  virtual bool CanInvoke() const = 0;
};

// An action that a decorator may wrap, and a decorator.
class IContinuableAction : public virtual IOvAction {};
class IFollowAction : public virtual IOvAction {};
// The links of a chain: a leaf, decorators, and a decorator that can't be wrapped in turn.
class IStartAction : public virtual IContinuableAction {};
class IChainAction : public virtual IContinuableAction, public virtual IFollowAction {};
class IEndAction : public virtual IFollowAction {};

// The same for actions that have a result. It may be read once the action is done.
template <class T>
class IContinuableActionOf : public virtual IContinuableAction {
 public:
  virtual T Result() const = 0;
};

template <class T>
class IStartActionOf : public virtual IContinuableActionOf<T> {
 public:
  virtual T InvokeAndGet() {
    this->Invoke();
    return this->Result();
  }
};

template <class T>
class IChainActionOf : public virtual IContinuableActionOf<T> {
 public:
  // Nothing when it may not run now.
  virtual std::optional<T> TryInvoke() {
    if (!this->CanInvoke()) return std::nullopt;
    this->Invoke();
    return this->Result();
  }
};

// Scheduled actions wait in one queue. Each frame the pump looks at the oldest, and either starts it or, when
// it may not run yet, sends it to the back.
class OvAction : public virtual IOvAction, public std::enable_shared_from_this<OvAction> {
 public:
  // After the first scene has loaded: adds the pump to the host's frame.
  static void InitOvAction();

  void Schedule() override { ActionQueue->Enqueue(shared_from_this()); }
  void Cancel() override { ActionQueue->Remove(weak_from_this().lock()); }

 private:
  static void Pump();

  static inline PerRun<OvQueue<std::shared_ptr<OvAction>>> ActionQueue;
};

// A leaf, which may always run and keeps its own outcome.
class StartAction : public OvAction, public IStartAction {
 public:
  std::exception_ptr Exception() const override;
  bool Done() const override;
  bool CanInvoke() const override { return true; }

 protected:
  // Answers with what the work threw, if anything.
  static std::exception_ptr Attempt(const std::function<void()>& work);
  void SetOutcome(bool done, std::exception_ptr failure);

 private:
  mutable std::mutex mutex;
  std::exception_ptr exception;
  bool isDone = false;
};

// A callable as an action. It is done when the callable has returned without throwing.
class UnitAction : public StartAction {
 public:
  explicit UnitAction(std::function<void()> action) : action(std::move(action)) {}

  void Invoke() override;

 private:
  std::function<void()> action;
};

template <class T>
class UnitActionOf : public UnitAction, public IStartActionOf<T> {
 public:
  explicit UnitActionOf(std::function<T()> action)
      : UnitAction([this, action = std::move(action)] { result = action(); }) {}

  T Result() const override { return result; }

 private:
  T result{};
};

// What a decorator's constructor takes: an action, or a callable to make one of.
struct Wrapped {
  template <std::derived_from<IContinuableAction> Action>
  Wrapped(std::shared_ptr<Action> action) : action(std::move(action)) {}
  Wrapped(std::invocable auto callable) : action(std::make_shared<UnitAction>(std::move(callable))) {}

  std::shared_ptr<IContinuableAction> action;
};

template <class T>
struct WrappedOf {
  template <std::derived_from<IContinuableActionOf<T>> Action>
  WrappedOf(std::shared_ptr<Action> action) : action(std::move(action)) {}
  WrappedOf(std::invocable auto callable) : action(std::make_shared<UnitActionOf<T>>(std::move(callable))) {}

  std::shared_ptr<IContinuableActionOf<T>> action;
};

// Passes everything on to the action that it wraps.
class Decorator : public OvAction {
 public:
  explicit Decorator(Wrapped wrapped) : BaseAction(std::move(wrapped.action)) {}

  std::exception_ptr Exception() const override { return BaseAction->Exception(); }
  bool Done() const override { return BaseAction->Done(); }
  void Invoke() override { BaseAction->Invoke(); }
  bool CanInvoke() const override { return BaseAction->CanInvoke(); }

 protected:
  const std::shared_ptr<IContinuableAction> BaseAction;
};

}  // namespace pinfall::sdk
