/*
 * Checks that scene loads, web requests and results completed by hand can be awaited in a routine,
 * and that plain callbacks can wait on a request too.
 */
#include "framework/utils/awaiters.h"

#include "support/engine_test.h"
#include "support/test_server.h"

namespace pinfall {
namespace {

struct Count : AWebRequestResult<int> {};

using AwaitersTest = EngineTest;

TEST_F(AwaitersTest, ResumeOnceTheOperationIsDone) {
  Scenes::Register("Next", [](Scene&) {});
  TestServer server;
  server.Serve("/text", {"hello"});
  Count count;
  std::string seen;
  Routines::Start(AsRoutine([&]() -> Routine {
    co_await GetAwaiter(Scenes::Load("Next"));
    seen = Scenes::Active().Name();
    seen += (co_await GetAwaiter(Http::Fetch({.url = server.Url("/text")}))).body;
    seen += std::to_string(co_await count.GetAwaiter());
  }));
  // Stopping at this text shows that the third wait holds until the result is completed.
  EXPECT_TRUE(RunUntil([&] { return seen == "Nexthello"; }));
  // The value goes in first, because completing lets the waiting routine read it.
  count.data = 7;
  count.SetCompleted(true);
  Step();
  EXPECT_EQ(seen, "Nexthello7");
}

TEST_F(AwaitersTest, ContinuationsRunOnceTheRequestIsAnswered) {
  TestServer server;
  server.Serve("/text", {"hello"});
  const WebRequestAwaiter request = GetAwaiter(Http::Fetch({.url = server.Url("/text")}));
  std::vector<std::string> heard;
  request.OnCompleted([&] { heard.push_back(request.GetResult().body); });
  EXPECT_FALSE(request.IsCompleted());
  EXPECT_TRUE(RunUntil([&] { return request.IsCompleted(); }));
  // The request is already answered, so this one runs within the call; no frame passes before the
  // comparison.
  request.OnCompleted([&] { heard.emplace_back("later"); });
  EXPECT_EQ(heard, (std::vector<std::string>{"hello", "later"}));
}

}  // namespace
}  // namespace pinfall
