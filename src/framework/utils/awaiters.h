#pragma once

#include <future>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/scenes.h"

// A web request needs no awaiter: `Http::Fetch` is a task already.

namespace pinfall {

// `co_await AsyncOperationAwaiter(Scenes::Load("MainMenu"))`.
inline Wait AsyncOperationAwaiter(std::shared_ptr<const SceneLoad> load) {
  return Until([load = std::move(load)] { return load->isDone; });
}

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
