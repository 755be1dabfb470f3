/*
 * Follows numbered analytics records from the send queue through the data store to the batch path
 * of a local test server. The number sits in each record's priority, so a lost, repeated or
 * reordered record shows when what waits or has arrived is compared with a range. Most tests begin
 * a run without the full start-up and then move clock, focus, pause and network state by hand. The
 * later ones check banner sums, session time and retention, which travel beside the queue.
 */
#include <latch>

#include "engine/core/time.h"
#include "sdk/analytics/banner_log_statistic.h"
#include "sdk/analytics/log_send_service.h"
#include "sdk/analytics/logs.h"
#include "sdk/analytics/retention_check_service.h"
#include "sdk_test.h"

namespace pinfall::sdk {
namespace {

class Delivery : public SdkTest {
 protected:
  static LogSendService& Service() { return LogSendService::Instance(); }

  // Queues records that carry these numbers.
  static void Send(int first, int last) {
    // The number travels as the record's priority, which is written as 0 when negative, so ranges
    // start at 0 or above.
    for (int number = first; number <= last; ++number) OvPropertyLog("n", "", number, 0).Send();
  }
  static std::vector<int> Numbers(int first, int last) {
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number) numbers.push_back(number);
    return numbers;
  }
  static std::vector<int> Waiting() {
    std::vector<int> numbers;
    for (const DataWrapper& envelope : Service().Waiting()) {
      numbers.push_back(FromJson<int>(Json::Parse(envelope.data)["priority"]));
    }
    return numbers;
  }
  std::vector<int> Arrived() const {
    std::vector<int> numbers;
    for (const Json& record : Batched("ov_sdk_property_data"))
      numbers.push_back(FromJson<int>(record["priority"]));
    return numbers;
  }

  // A run with a host and no retention record.
  void LaunchIdle() {
    Launch();
    OvGameObj::Instance();
  }

  // A flush that succeeds, but only after `meanwhile` has run.
  void FlushAround(const std::function<void()>& meanwhile) {
    // Both latches are shared because the server keeps the handler, and with it the captures,
    // after this method has returned.
    const auto arrived = std::make_shared<std::latch>(1);
    const auto answer = std::make_shared<std::latch>(1);
    server.Handle(kBatchPath, [arrived, answer](const auto&) {
      arrived->count_down();
      answer->wait();
      return TestServer::Reply{"{}"};
    });
    // The flush blocks until the handler may answer, hence its own thread. Being declared last, it
    // is joined first on return, so the reply has been dealt with before the caller looks at the
    // queue.
    const std::jthread flush([] { Service().FlushQueue(); });
    arrived->wait();
    meanwhile();
    answer->count_down();
  }
};

TEST_F(Delivery, PostsTheNewestRecordsOnceEvery15Seconds) {
  LaunchIdle();
  Send(1, 150);
  RunFor(1);
  Send(151, 152);
  RunFor(13);
  // The queue keeps 101 records, so 1 to 49 are dropped. 151 and 152 came after the first post,
  // and at 14 s the next one is not yet due.
  EXPECT_EQ(Arrived(), Numbers(50, 150));
  RunFor(40);
  EXPECT_EQ(Arrived(), Numbers(50, 152));
  // More posts fall due within the 40 seconds, but an empty queue sends nothing.
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(Delivery, RecordsOutliveAnOutageAStopAndARestart) {
  LaunchIdle();
  Application::SetOnline(false);
  Send(1, 2);
  RunFor(16);
  StopAndContinue();
  // The stop moved the queue into the store and the continue took it back, which removes the key.
  EXPECT_FALSE(Pool().HasKey("Request_Queue"));
  Send(3, 3);
  const std::vector<DataWrapper> queued = Service().Waiting();

  LaunchIdle();
  EXPECT_TRUE(Service().Waiting() == queued);
  Send(4, 4);
  RunFor(16);
  EXPECT_EQ(Arrived(), Numbers(1, 4));
  Quit();
  // The store holds each value as a string of JSON text, so an empty queue is the string [] and
  // not an array.
  EXPECT_EQ(StoredOnDisk("Request_Queue"), Json("[]"));
}

TEST_F(Delivery, OnlyAReceiptEmptiesTheQueueEvenOneThatListsErrors) {
  LaunchIdle();
  for (const TestServer::Reply& reply : BadReplies()) {
    // Refills the queue if the reply before emptied it, so that each reply is tried on its own.
    if (Waiting().empty()) Send(1, 2);
    server.Serve(kBatchPath, reply);
    Service().FlushQueue();
    EXPECT_EQ(Waiting(), Numbers(1, 2)) << reply.body.substr(0, 40);
  }
  for (const char* receipt :
       {"Request processed successfully.\r\n", R"({"errors":[{"exception":"E","data":"D"}]})"}) {
    Send(3, 3);
    server.Serve(kBatchPath, {receipt});
    Service().FlushQueue();
    EXPECT_THAT(Waiting(), IsEmpty());
  }
  EXPECT_TRUE(WasLogged("D has been sent failed with the response of: E"));
}

TEST_F(Delivery, AFlushRemovesExactlyWhatItSent) {
  LaunchIdle();
  Send(1, 100);
  // Were the oldest trimmed and then 100 removed by count, the queue would go from 10..110 to 110
  // alone. What was sent has to be told apart from what merely stands at the front.
  FlushAround([] { Send(101, 110); });
  EXPECT_EQ(Waiting(), Numbers(101, 110));

  FlushAround([&] {
    Send(111, 111);
    // Losing focus stores the queue while its records are still on their way; they must not come
    // back with the focus.
    engine->SetFocused(false);
    Send(112, 112);
  });
  engine->SetFocused(true);
  EXPECT_THAT(Waiting(), ElementsAre(111, 112));
}

TEST_F(Delivery, NoMoreThan101WaitInTheQueueAndTheStoreTogetherAndTheOldestGoFirst) {
  const auto waitingInAll = [] {
    return Service().Waiting().size() +
           Pool().GetOrDefault<std::vector<DataWrapper>>("Request_Queue", {}).size();
  };
  LaunchIdle();
  Application::SetOnline(false);
  Send(1, 100);
  engine->SetFocused(false);
  Send(101, 105);
  EXPECT_EQ(waitingInAll(), 101u);
  engine->SetFocused(true);
  // 100 stored and 5 queued records make 105, so the oldest four are gone.
  EXPECT_EQ(Waiting(), Numbers(5, 105));
  for (int first : {106, 166}) {
    engine->SetFocused(false);
    Send(first, first + 59);
    EXPECT_EQ(waitingInAll(), 101u);
    engine->SetFocused(true);
  }
  RunFor(16);
  Quit();
  EXPECT_EQ(Json::Parse(StoredOnDisk("Request_Queue").AsString()).AsArray().size(), 101u);

  LaunchIdle();
  Send(226, 226);
  RunFor(16);
  // The last round left 125 to 225 on disk, and record 226 pushes out 125.
  EXPECT_EQ(Arrived(), Numbers(126, 226));
}

TEST_F(Delivery, AStoreLeftLargerIsCutToTheNewestAndEachOfThoseArrivesOnce) {
  LaunchIdle();
  std::vector<DataWrapper> saved;
  for (int number = 1; number <= 300; ++number) saved.emplace_back(OvPropertyLog("n", "", number, 0));
  // Saving straight to the pool gets round the queue's own limit.
  Pool().Save("Request_Queue", saved);
  Quit();

  LaunchIdle();
  Send(301, 301);
  RunFor(16);
  Send(302, 302);
  RunFor(16);
  EXPECT_EQ(Arrived(), Numbers(201, 302));
  Quit();
  EXPECT_EQ(StoredOnDisk("Request_Queue"), Json("[]"));
}

TEST_F(Delivery, NothingIsLostOrSentTwiceWhileThreadsLogAndTheGameStopsAndContinues) {
  LaunchIdle();
  // Both services are created here, so that no worker is the first to make them.
  Service();
  BannerLogStatistic::Instance();
  std::atomic<int> running = 5;
  // Four threads queue 80 numbers, few enough that the limit of 101 drops none, while the fifth
  // only flushes. All five log 20 banners of 1, hence the revenue of 100.
  std::jthread workers(OnThreads, 5, [&](int thread) {
    for (int i = 0; i < 20; ++i) {
      thread == 4 ? Service().FlushQueue() : Send(thread * 20 + i, thread * 20 + i);
      BannerLogStatistic::Log("home", "bid", "VN", 1, "net", "med");
    }
    --running;
  });
  while (running > 0) StopAndContinue();
  workers.join();
  Service().FlushQueue();
  StopAndContinue();
  RunFor(1);

  EXPECT_THAT(Arrived(), testing::UnorderedElementsAreArray(Numbers(0, 79)));
  double revenue = 0;
  for (const Json& record : Batched("ov_sdk_ads_data")) revenue += record["adRev"].AsDouble();
  EXPECT_EQ(revenue, 100);
}

TEST_F(Delivery, BannerRevenueIsSummedByKeyAndPostedAtEachStop) {
  ServeConfigs(R"({"ovCoreAnalyticShouldNotSendLogToServer":true})");
  Start();
  RunFor(1);
  BannerLogStatistic::Log("home", "bid", "DE", 0.25, "net", "med", 0.5);
  BannerLogStatistic::Log("home", "bid", "VN", 4, "net", "med");
  BannerLogStatistic::Log("home", "bid", "DE", 0.5, "net", "med");
  StopAndContinue();
  Quit();
  std::vector<std::string> sums;
  for (const Json& record : Batched("ov_sdk_ads_data")) {
    sums.push_back(Json(Json::Array{record["adCountry"], record["adRev"], record["adLtv"]}).Dump());
  }
  // The two DE amounts add up to 0.75, and the call without a lifetime value leaves the earlier
  // 0.5 in place.
  EXPECT_THAT(sums, ElementsAre(R"(["DE",0.75,0.5])", R"(["VN",4.0,null])"));
  // The first stop cleared the sums, so quitting posts an empty batch.
  EXPECT_EQ(server.Requests(kBatchPath).back().body, "[]");
  EXPECT_THAT(server.Requests(kSinglePath), IsEmpty());
}

TEST_F(Delivery, EachStopReportsTheTimeSinceTheLastContinue) {
  LaunchIdle();
  Time::Skip(330);
  engine->SetPaused(true);
  Step();
  Time::Skip(3000);
  engine->SetPaused(false);
  Time::Skip(60);
  Quit();
  std::vector<std::int64_t> times;
  for (const TestServer::Request& request : server.Requests(kSinglePath)) {
    times.push_back(Json::Parse(Json::Parse(request.body)["data"].AsString())["sessionTime"].AsInt());
  }
  // The 3000 seconds spent paused belong to neither session.
  EXPECT_THAT(times, ElementsAre(330, 60));
  EXPECT_EQ(StoredOnDisk("Session_Total_USER_TOTAL_TIME"), Json("390"));
}

TEST_F(Delivery, ASilentServerHoldsUpQuittingForAMomentOnly) {
  server.Serve(kSinglePath, {.fault = TestServer::Fault::Silent});
  LaunchIdle();
  const auto began = std::chrono::steady_clock::now();
  Quit();
  // The post would time out after 60 s.
  EXPECT_LT(std::chrono::steady_clock::now() - began, 30s);
  EXPECT_EQ(StoredOnDisk("Session_Count"), Json("1"));
}

TEST_F(Delivery, RetentionIsReportedOnceForEachLocalDayWithAStart) {
  // Each offset counts from 16:00 on the first day: 7 h is still that day, 9 h is 01:00 on the
  // next, and -48 h lies before the installation and reports nothing.
  for (const auto later : {0h, 7h, 9h, 72h, -48h}) {
    Start(later);
    RunFor(1);
  }
  EXPECT_EQ(RetentionCheckService::Retention(), 0);
  std::vector<std::int64_t> days;
  for (const Json& record : Batched("ov_sdk_retention_data")) {
    days.push_back(record["day"].AsInt());
    EXPECT_EQ(record["retentionDay$"], record["day"]);
    EXPECT_EQ(record["localDate"], Json("2026-01-07"));
  }
  EXPECT_THAT(days, ElementsAre(0, 1, 3));
}

}  // namespace

}  // namespace pinfall::sdk
