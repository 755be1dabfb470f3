/*
 * Sends requests to a local test server and checks what counts as a good reply. Replies are set up
 * per path before the request goes out, some with a fault such as a body cut short or no answer.
 * The last test covers quitting while a request is open.
 */
#include "engine/net/http.h"

#include <thread>

#include "engine/routines/routine.h"
#include "support/engine_test.h"
#include "support/test_server.h"

namespace pinfall {
namespace {

using Fault = TestServer::Fault;

class HttpTest : public EngineTest {
 protected:
  TestServer server;
};

TEST_F(HttpTest, PostsItsBodyAndHeaders) {
  server.Handle("/echo", [](const TestServer::Request& request) {
    return TestServer::Reply{request.method + request.headers.at("X-Mark") + request.body};
  });
  const WebReply reply = Http::Send({server.Url("/echo"), "POST", {{"X-Mark", "!"}}, "hello"});
  EXPECT_TRUE(reply.IsOk());
  EXPECT_EQ(reply.body, "POST!hello");
}

TEST_F(HttpTest, OnlyAWholeSuccessfulWebReplyCounts) {
  server.Serve("/error", {"oops", 500});
  server.Serve("/short", {.body = "half", .fault = Fault::CutShort});
  server.Serve("/endless", {.body = std::string(4096, 'x'), .fault = Fault::Endless});
  server.Serve("/silent", {.fault = Fault::Silent});
  // The file URL names something that exists on a usual Linux system, yet it isn't a web reply.
  // The half-second limit ends the wait for the endless and silent paths.
  for (const std::string& url : {server.Url("/error"), server.Url("/short"), server.Url("/endless"),
                                 server.Url("/silent"), std::string("file:///etc/passwd"), std::string()}) {
    EXPECT_FALSE(Http::Send({.url = url, .timeoutSeconds = 0.5f}).IsOk()) << url;
  }
}

TEST_F(HttpTest, QuittingDoesNotWaitForASilentServer) {
  server.Serve("/silent", {.fault = Fault::Silent});
  Routines::Start(AsRoutine([this]() -> Routine { co_await Http::Fetch({server.Url("/silent")}); }));
  while (server.Requests().empty()) std::this_thread::yield();

  // The server has received the request by now, so the game quits in the middle of it.
  const auto before = std::chrono::steady_clock::now();
  Quit();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
}

}  // namespace
}  // namespace pinfall
