/*
 * Traces how sequences step, nest, fail and get cancelled, by letting small coroutines write
 * letters into a string. Around marks its start and end and yields an inner routine in between, so
 * the text shows when control goes in and comes back. Some tests step a sequence by hand, and
 * those that need engine time or a server let the game object run it.
 */
#include "engine/core/time.h"
#include "sdk/core/sequences.h"
#include "sdk_test.h"

namespace pinfall::sdk {
namespace {

using SequenceTest = EngineTest;

// Adds the letter to the trace at each of its steps.
Steps Write(std::string* trace, char letter, int steps, bool thenThrow = false) {
  // With `thenThrow`, the exception comes one step after the last letter.
  for (int i = 0; i < steps; ++i) {
    *trace += letter;
    co_yield {};
  }
  if (thenThrow) throw std::runtime_error("failed");
}

Steps Around(std::string* trace, Yielded inner) {
  *trace += '<';
  co_yield inner;
  *trace += '>';
}

std::shared_ptr<SequenceWrap> Wrap(Steps steps) { return std::make_shared<SequenceWrap>(std::move(steps)); }

void Finish(const Steps& steps) {
  // The limit keeps a sequence that never ends from hanging the test.
  for (int i = 0; i < 100 && steps->MoveNext(); ++i) continue;
}

TEST_F(SequenceTest, TakesAStepToRemoveANestedRoutineAndResumesAfterACancel) {
  std::string trace;
  const auto sequence = Wrap(Around(&trace, Write(&trace, 'a', 3)));
  while (sequence->MoveNext()) {
    trace += '|';
    if (sequence->Done()) break;
    // A cancelled sequence refuses to move and loses nothing: after TryContinue it goes on from
    // the same place.
    sequence->Cancel();
    EXPECT_FALSE(sequence->MoveNext());
    EXPECT_TRUE(sequence->TryContinue());
  }
  // The empty step between the two bars is the one that finds the nested routine finished; the
  // outer one resumes only on the next.
  EXPECT_EQ(trace, "<|a|a|a||>|");
  sequence->Cancel();
  EXPECT_FALSE(sequence->Failed());
}

TEST_F(SequenceTest, AFailureIsFinalAndReachesTheParentUnlessAHandlerTakesIt) {
  std::string trace;
  const auto parent = Wrap(Around(&trace, Wrap(Write(&trace, 'a', 1, true))));
  Finish(parent);
  EXPECT_FALSE(parent->TryContinue());
  EXPECT_THROW(parent->CurrentT(), std::runtime_error);

  // The handler takes the failure, so the outer routine goes on and writes its closing mark, which
  // the parent above never does.
  Finish(std::make_shared<SequenceWrap>(Around(&trace, Write(&trace, 'b', 1, true)),
                                        [&](auto) { trace += '!'; }));
  EXPECT_EQ(trace, "<a<b!>");
}

TEST_F(SequenceTest, WaitsOnceForAnEngineWaitInsideANestedSequence) {
  std::string trace;
  OvGameObj::Instance().StartSteps(Wrap(Around(&trace, Wrap(Around(&trace, Seconds(1))))));
  ASSERT_TRUE(RunUntil([&] { return trace == "<<>>"; }));
  // Waiting once at each level of nesting would take about two seconds.
  EXPECT_NEAR(Time::Now(), 1.1, 0.1);
}

TEST_F(SequenceTest, AChainOrAGroupEndsWithoutFailingWhenAChildFails) {
  std::string trace;
  // Builds new children for each use, since a sequence that has run is spent.
  const auto children = [&] {
    return Sequences{Wrap(Write(&trace, 'a', 3)), Wrap(Write(&trace, 'b', 1, true)),
                     Wrap(Write(&trace, 'c', 3))};
  };
  const Sequences both{std::make_shared<ChainSequence>(children()),
                       std::make_shared<MultiSequence>(children())};
  for (const auto& sequence : both) {
    Finish(sequence);
    EXPECT_TRUE(sequence->Done() && !sequence->Failed());
    trace += '|';
  }
  // The chain runs a to its end, then b fails and c never starts. The group steps all three, then
  // a again, and ends when b throws.
  EXPECT_EQ(trace, "aaab|abca|");
}

TEST_F(SequenceTest, WaitOneCancelsTheSlowerChildren) {
  const Sequences children{std::make_shared<WaitForFrame>(5), std::make_shared<WaitForFrame>(2)};
  MultiSequence group(children);
  Finish(group.WaitOne());
  // That it can be continued shows the slower child was cancelled and had not finished.
  EXPECT_TRUE(children[0]->TryContinue());
  EXPECT_TRUE(children[1]->Done() && !children[1]->Failed());
}

TEST_F(SequenceTest, ConvertsItsValueByTheCurrentCulture) {
  Culture::SetCurrent({.decimalMark = ',', .groupMark = '.'});
  std::string trace;
  SeqWrap<double> sequence(Around(&trace, Json("1,5")));
  // Before the first step there is no value yet, so the type's default is returned.
  EXPECT_EQ(sequence.CurrentT(), 0);
  sequence.MoveNext();
  EXPECT_EQ(sequence.CurrentT(), 1.5);
}

TEST_F(SequenceTest, AnHttpSequenceYieldsTheReplyOrFails) {
  TestServer server;
  server.Serve("/echo", {"pong"});
  const auto found = std::make_shared<HttpSequence>("POST", server.Url("/echo"), "{}");
  const auto missing = std::make_shared<HttpSequence>("GET", server.Url("/missing"));
  OvGameObj::Instance().StartSteps(found);
  OvGameObj::Instance().StartSteps(missing);
  // A failed request counts as done too, so the wait ends for both.
  ASSERT_TRUE(RunUntil([&] { return found->Done() && missing->Done(); }));
  EXPECT_EQ(found->CurrentT(), "pong");
  EXPECT_EQ(server.Requests("/echo").at(0).headers.at("Content-Type"), "application/json");
  EXPECT_THROW(missing->CurrentT(), SequenceException);
}

}  // namespace

}  // namespace pinfall::sdk
