#pragma once

#include <chrono>
#include <map>
#include <string>

#include "engine/core/files.h"
#include "sdk/actions/ov_action.h"

namespace pinfall::sdk {

// One exchange. It blocks, so it is never invoked on the main thread. It is done only after a reply with a
// 2xx status; any other fails with the status's name and the body.
class HttpRequest : public StartAction, public IStartActionOf<std::string> {
 public:
  std::string URL;
  std::string RequestType;
  // Sent unless it is blank.
  std::string JsonBody;
  std::map<std::string, std::string> Headers;
  std::chrono::duration<float> Timeout = std::chrono::seconds(100);

  void Invoke() override;
  // Empty after a failure.
  std::string Result() const override { return result; }

 private:
  std::string Exchange() const;

  std::string result;
};

// Finds out whether the internet can be reached. It blocks, and is done either way.
class NetCheckRequest : public StartAction, public IStartActionOf<bool> {
 public:
  int TimeoutMs = 10000;

  void Invoke() override;
  bool Result() const override { return result; }

 private:
  bool result = false;
};

// Downloads a file in the background. It is done either way; a failure leaves the destination as it was.
class FileGetRequest : public StartAction {
 public:
  FileGetRequest(std::string url, Path destination)
      : url(std::move(url)), destination(std::move(destination)) {}

  // Returns at once. Only for a request that a `std::shared_ptr` owns.
  void Invoke() override;

 private:
  void Download() const;

  const std::string url;
  const Path destination;
};

}  // namespace pinfall::sdk
