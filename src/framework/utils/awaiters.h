#pragma once

#include <future>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/net/http.h"
#include "engine/routines/routine.h"
#include "engine/scene/scenes.h"

// The engine loads no asset bundles, so they have no awaiter.

namespace pinfall {

// Waits for a scene load: `co_await GetAwaiter(Scenes::Load("MainMenu"))`. Only a started routine can wait,
// and it resumes in the first frame that finds the load done.
class AsyncOperationAwaiter {
 public:
  explicit AsyncOperationAwaiter(std::shared_ptr<const SceneLoad> load) : load(std::move(load)) {}

  bool IsCompleted() const { return load->isDone; }
  // Runs on the main thread once the load is done, at once when it already is.
  void OnCompleted(Action continuation) const;
  void GetResult() const {}

  bool await_ready() const { return IsCompleted(); }
  void await_suspend(std::coroutine_handle<> waiter) const;
  void await_resume() const {}

 private:
  std::shared_ptr<const SceneLoad> load;
};

// Waits for a request that `Http::Fetch` sends, and answers with its reply. Made by `GetAwaiter`, which
// sends it at once; awaited, it resumes in the first frame after the reply.
class WebRequestAwaiter {
 public:
  bool IsCompleted() const { return state->reply.has_value(); }
  // Runs on the main thread once the reply is there, at once when it already is.
  void OnCompleted(Action continuation) const;
  // Only once it is completed.
  const WebReply& GetResult() const { return *state->reply; }

  bool await_ready() const { return IsCompleted(); }
  void await_suspend(std::coroutine_handle<> waiter) const;
  WebReply await_resume() const { return GetResult(); }

 private:
  friend WebRequestAwaiter GetAwaiter(Task<WebReply> send);

  struct State {
    std::optional<WebReply> reply;
    std::vector<Action> continuations;
  };
  std::shared_ptr<State> state = std::make_shared<State>();
};

AsyncOperationAwaiter GetAwaiter(std::shared_ptr<const SceneLoad> load);
WebRequestAwaiter GetAwaiter(Task<WebReply> send);

enum class WebRequestOutcome { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

class IWebRequestResult {
 public:
  virtual ~IWebRequestResult() = default;
  virtual bool IsCompleted() const = 0;
  virtual const std::type_info& GetResultType() const = 0;
};

// Base of a web request's typed answer. The derived class fills it, and runs the continuations.
template <class T>
class AWebRequestResult : public IWebRequestResult {
 public:
  WebRequestOutcome result = WebRequestOutcome::InProgress;
  std::int64_t responseCode = 0;
  T data{};

  bool IsCompleted() const override { return isCompleted; }
  // Runs no continuation.
  void SetCompleted(bool flag) { isCompleted = flag; }
  const T& GetResult() const { return data; }
  const std::type_info& GetResultType() const override { return typeid(T); }

  // The object must outlive the wait.
  Task<T> GetAwaiter() const {
    co_await Until([this] { return isCompleted; });
    co_return data;
  }
  void OnCompleted(Action continuation) { continuations.push_back(std::move(continuation)); }
  void RegisterOperation(std::shared_ptr<std::promise<T>> promise) {
    OnCompleted([this, promise] { promise->set_value(data); });
  }

 protected:
  AWebRequestResult() = default;

  std::vector<Action> continuations;

 private:
  bool isCompleted = false;
};

}  // namespace pinfall
