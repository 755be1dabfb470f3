#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <variant>

#include "engine/core/json.h"
#include "engine/routines/routine.h"

namespace pinfall::sdk {

class IEnumerator;

// A routine that its holder advances one step at a time, which the engine's routines can't be. It is written
// as a coroutine that ends each step with `co_yield`; copies refer to the same routine.
class Steps {
 public:
  class promise_type;

  Steps() = default;
  template <std::derived_from<IEnumerator> T>
  Steps(std::shared_ptr<T> routine) : routine(std::move(routine)) {}

  // Null for an empty one.
  IEnumerator* Get() const { return routine.get(); }
  IEnumerator* operator->() const { return Get(); }

 private:
  std::shared_ptr<IEnumerator> routine;
};

// What a step ends with: nothing (`co_yield {}`), a routine to run first, an engine wait, or a value.
using Yielded = std::variant<std::monostate, Steps, Wait, Json>;

class IEnumerator {
 public:
  virtual ~IEnumerator() = default;
  // Takes one step. False when the routine has ended, as it has after it threw.
  virtual bool MoveNext() = 0;
  virtual const Yielded& Current() const = 0;
};

class Steps::promise_type {
 public:
  Steps get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  std::suspend_always yield_value(Yielded value) {
    current = std::move(value);
    return {};
  }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }
  // An engine wait is yielded here, not awaited.
  void await_transform() = delete;

 private:
  class Coroutine;

  Yielded current;
  std::exception_ptr failure;
};

}  // namespace pinfall::sdk
