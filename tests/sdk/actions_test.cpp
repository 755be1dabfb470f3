/*
 * Checks the action pump, its timers, main-thread actions and the HTTP requests that share the
 * action interface. The Actions tests move the engine frame by frame and skip the clock forward,
 * so a delay of seconds costs no real waiting. The Requests tests talk to a test server and read
 * the outcome from the action: its result, whether it is done, and the exception that it holds.
 */
#include "engine/core/time.h"
#include "engine/routines/thread_pool.h"
#include "sdk/actions/chain_actions.h"
#include "sdk/actions/end_actions.h"
#include "sdk/actions/ov_thread_service.h"
#include "sdk/actions/requests.h"
#include "sdk/core/orvane_main.h"
#include "sdk/core/ov_sdk_exception.h"
#include "sdk_test.h"

namespace pinfall::sdk {
namespace {

class Actions : public EngineTest {
 protected:
  Actions() {
    OvThreadService::Init();
    OvAction::InitOvAction();
    OvGameObj::Instance();
  }

  // One frame, and the work that it started.
  void Pump() {
    Step();
    // Work that a frame hands to the pool must end before the next check, which lets a test write
    // to plain strings and counters without a lock.
    ThreadPool::Settle(60s);
  }
};

// The queue starts as w, a, x, failing. Frame 1 finds w unready and moves it to the back, frame 2
// runs a, frame 3 drops the cancelled x, frame 4 meets the failure, and frame 5 comes round to w
// just after Init.
TEST_F(Actions, ThePumpLooksAtOneEachFrameAndSendsAnUnreadyOneToTheBack) {
  std::string trace;
  std::make_shared<WaitInit>([&] { trace += 'w'; })->Schedule();
  std::make_shared<UnitAction>([&] { trace += 'a'; })->Schedule();
  const auto cancelled = std::make_shared<DelayAction>([&] { trace += 'x'; }, 0s);
  cancelled->Schedule();
  cancelled->Cancel();
  const auto failing = std::make_shared<UnitAction>([] { throw std::runtime_error("no"); });
  failing->Schedule();
  for (int frame = 0; frame < 5; ++frame) {
    if (frame == 4) OrvaneMain::Init();
    Pump();
    trace += '|';
  }
  EXPECT_EQ(trace, "|a|||w|");
  EXPECT_TRUE(failing->Exception() && !failing->Done());
}

// The five seconds run from construction, with no Schedule needed. Until then TryInvoke answers
// nullopt instead of waiting.
TEST_F(Actions, ADelayCountsFromWhenTheActionWasMade) {
  DelayActionOf<int> delayed([] { return 7; }, 5s);
  Time::Skip(4.9);
  EXPECT_EQ(delayed.TryInvoke(), std::nullopt);
  Time::Skip(0.1);
  EXPECT_EQ(delayed.TryInvoke(), 7);
}

// Each run takes 2 seconds. The repeat waits 15 from the end of a run, giving 0, 17 and 34; the
// fixed rate counts from the start, giving 40, 55 and 70.
TEST_F(Actions, ARepeatCountsFromTheEndOfARunAndAFixedRateFromItsStart) {
  std::vector<int> starts;
  const auto takeTwoSeconds = [&] {
    starts.push_back(static_cast<int>(Time::RealNow()));
    Time::Skip(2);
  };
  const auto runFor40Seconds = [&](const std::shared_ptr<OvAction>& action) {
    const double end = Time::RealNow() + 40;
    for (action->Schedule(); Time::RealNow() < end;) Pump();
    action->Cancel();
  };
  runFor40Seconds(std::make_shared<RepeatAction>(takeTwoSeconds, 15s));
  runFor40Seconds(std::make_shared<ScheduleAction>(takeTwoSeconds, 15s));
  // The fixed rate would start again at 85, so these seconds show that Cancel holds.
  RunFor(20);
  EXPECT_THAT(starts, ElementsAre(0, 17, 34, 40, 55, 70));
}

// Two actions wait in the queue and a frame runs one of them. Invoke on the main thread runs its
// action at once, ahead of the one still queued.
TEST_F(Actions, MainThreadActionsFromOtherThreadsRunOneEachFrame) {
  int runs = 0;
  const auto invoke = [&](int) { std::make_shared<MainThreadAction>([&] { ++runs; })->Invoke(); };
  OnThreads(2, invoke);
  EXPECT_EQ(runs, 0);
  Step();
  EXPECT_EQ(runs, 1);
  invoke(0);
  EXPECT_EQ(runs, 2);
}

TEST_F(Actions, PumpsServeManyThreadsAtOnce) {
  constexpr int kThreads = 4;
  constexpr int kEach = 40;
  int onMainThread = 0;
  std::atomic<int> inBackground = 0;
  std::atomic<int> answers = 0;
  // The callers get a thread of their own, because each TryInvoke below needs a frame and the main
  // thread must stay free to step.
  const std::jthread callers(OnThreads, kThreads, [&](int) {
    for (int i = 0; i < kEach; ++i) {
      const auto never = std::make_shared<DelayAction>([] { ADD_FAILURE(); }, 10000h);
      never->Schedule();
      std::make_shared<UnitAction>([&] { ++inBackground; })->Schedule();
      answers += *std::make_shared<MainThreadActionOf<int>>([&] { return ++onMainThread; })->TryInvoke();
      never->Cancel();
    }
  });
  // The main thread hands out 1 to 160 once each, so the answers add up to 160 * 161 / 2 = 12880
  // when none is lost or doubled.
  constexpr int kAll = kThreads * kEach;
  while (inBackground < kAll || answers < kAll * (kAll + 1) / 2) engine->Step(0.001);
  EXPECT_EQ(onMainThread, kAll);
}

// No frame ever comes for the waiting thread, so quitting has to end its wait with an exception.
TEST_F(Actions, QuittingReleasesAPoolThreadThatWaitsForAFrame) {
  std::atomic<bool> waiting = false;
  ThreadPool::Run([&] {
    waiting = true;
    EXPECT_THROW(WaitInitOf<int>([] { return 1; }).InvokeAndGet(), OvSdkException);
  });
  while (!waiting) std::this_thread::yield();
  Quit();
}

using Requests = SdkTest;

// An exception_ptr gives up its message only when it is rethrown. No failure reads as an empty
// string.
std::string FailureOf(const IOvAction& action) {
  try {
    if (action.Exception()) std::rethrow_exception(action.Exception());
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return "";
}

// Name and body are joined without a space, and a status without a name, such as 499, shows its
// number. One request object serves all rounds, so each call must replace the outcome of the last.
TEST_F(Requests, AnErrorStatusFailsWithItsNameAndTheBodyAndABlankBodyIsNotSent) {
  HttpRequest request;
  request.URL = server.Url("/page");
  request.RequestType = "POST";
  request.JsonBody = "  ";
  for (const auto& [status, failure] :
       {std::pair(404, "NotFoundbody"), std::pair(412, "PreconditionFailedbody"),
        std::pair(511, "NetworkAuthenticationRequiredbody"), std::pair(499, "499body")}) {
    server.Serve("/page", {"body", status});
    EXPECT_EQ(request.InvokeAndGet(), "");
    EXPECT_EQ(FailureOf(request), failure);
    EXPECT_FALSE(request.Done());
  }
  EXPECT_EQ(server.Requests().at(0).body, "");

  server.Serve("/page", {.fault = TestServer::Fault::Silent});
  request.Timeout = 50ms;
  request.Invoke();
  EXPECT_NE(FailureOf(request), "");
}

// Only /zh is served. The other probes answer false and are still done, since "no connection" is
// an outcome and not a failure to run.
TEST_F(Requests, TheProbeAddressFollowsTheCulture) {
  settings = {.probeUrl = server.Url("/en"),
              .persianProbeUrl = server.Url("/fa"),
              .chineseProbeUrl = server.Url("/zh")};
  Launch();
  server.Serve("/zh", {"hello"});
  for (const std::string culture : {"fa-IR", "zh-CN", "en-US"}) {
    TheDevice().facts.cultureName = culture;
    NetCheckRequest probe;
    EXPECT_EQ(probe.InvokeAndGet(), culture == "zh-CN");
    EXPECT_TRUE(probe.Done());
    EXPECT_EQ(server.Requests().back().path, "/" + culture.substr(0, 2));
  }
}

// Unlike the plain request above, a download is done even when it fails, so callers must look at
// Exception too. The body "bad" must not replace "good".
TEST_F(Requests, AFailedDownloadIsDoneWithItsFailureAndKeepsTheOldFile) {
  const Path file = folder.path / "file";
  for (const TestServer::Reply& reply : {TestServer::Reply{"good"}, TestServer::Reply{"bad", 500}}) {
    server.Serve("/file", reply);
    const auto download = std::make_shared<FileGetRequest>(server.Url("/file"), file);
    download->Invoke();
    ASSERT_TRUE(RunUntil([&] { return download->Done(); }));
    EXPECT_EQ(download->Exception() != nullptr, reply.status == 500);
    EXPECT_EQ(Files::Read(file), "good");
  }
}

}  // namespace

}  // namespace pinfall::sdk
