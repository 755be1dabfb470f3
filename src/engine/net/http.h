#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/routines/task.h"

namespace pinfall {

struct WebRequest {
  std::string url;
  std::string method = "GET";
  std::map<std::string, std::string> headers;
  std::string body;
  // For the whole exchange, in wall time.
  float timeoutSeconds = 60;
  std::size_t largestReply = std::size_t{8} << 20;
};

struct WebReply {
  // 0 when no whole reply arrived.
  int status = 0;
  std::string body;
  // Empty exactly when a whole reply with a 2xx status arrived.
  std::string error;

  bool IsOk() const { return error.empty(); }
};

// Speaks http and https only, verifies certificates, and never throws for a failed exchange. With an empty
// address, or while the app is offline, a request fails at once and nothing is sent.
class Http {
 public:
  // Blocks: for threads other than the main one.
  static WebReply Send(const WebRequest& request);
  // Sends on the thread pool and resumes on the main thread.
  static Task<WebReply> Fetch(WebRequest request);

  // Fails the requests under way and every later one of this run, so that quitting never waits for a server.
  static void AbortAll();
};

}  // namespace pinfall
