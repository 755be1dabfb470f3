/*
 * Checks start-up, the reports of stop and continue, the host object with its components, and the
 * logger. Classes are registered under an interface, and the SDK makes and calls them itself. The
 * test classes write to one shared trace, from which the order and number of calls can be read.
 */
#include "engine/scene/scenes.h"
#include "sdk/core/orvane_log.h"
#include "sdk/core/orvane_main.h"
#include "sdk/core/ov_generics.h"
#include "sdk/core/ov_mono_singleton.h"
#include "sdk_test.h"

namespace pinfall::sdk {
namespace {

using Core = EngineTest;

// No test clears it; the tests count on an empty trace at the start of each run.
PerRun<std::string> trace;

// The brackets close a second apart, so steps that overlapped would show as "((".
struct Slow : IOvInit {
  Steps Init() override {
    *trace += "(";
    co_yield Seconds(1);
    *trace += ")";
  }
};
struct FailsMidway : IOvInit {
  Steps Init() override {
    co_yield {};
    throw std::runtime_error("midway");
  }
};
// Without a co_yield this is a plain function, so the exception leaves the call to Init itself and
// not a later resumption, as it does in FailsMidway.
struct FailsToBegin : IOvInit {
  Steps Init() override { throw std::runtime_error("at once"); }
};
// Discovery cannot make it without an argument. If it ran all the same, it would add a pair of
// brackets.
struct NeedsArguments : Slow {
  explicit NeedsArguments(int) {}
};

// The first Slow ends after about 1 second. At 1.8 the state already reads Failed, while the
// second Slow is still running, and the completion event comes once both are through. Neither the
// repeated Init nor the one after completion adds a step.
TEST_F(Core, RunsItsStepsOnceInTurnAndGoesOnPastOneThatFails) {
  OvGenerics::Register<IOvInit, Slow>();
  OvGenerics::Register<IOvInit, NeedsArguments>();
  OvGenerics::Register<IOvInit, FailsMidway>();
  OvGenerics::Register<IOvInit, Slow>();
  OrvaneMain::OnInitComplete->Add([] { *trace += OrvaneMain::InitComplete() ? "!" : "?"; });
  OrvaneMain::Init();
  OrvaneMain::Init();
  RunFor(0.9f);
  EXPECT_EQ(OrvaneMain::InitState(), ExecState::Processing);
  RunFor(0.9f);
  EXPECT_EQ(OrvaneMain::InitState(), ExecState::Failed);
  RunFor(1);
  OrvaneMain::Init();
  RunFor(3);
  EXPECT_EQ(*trace, "()()!");
}

// A step that throws from the call to Init ends the whole run, unlike one that fails midway, so
// completion is never reported. The next Init begins again with the first step.
TEST_F(Core, ARunThatFailsItselfStaysFailedAndMayBeStartedAgain) {
  OvGenerics::Register<IOvInit, Slow>();
  OvGenerics::Register<IOvInit, FailsToBegin>();
  OrvaneMain::OnInitComplete->Add([] { ADD_FAILURE(); });
  for (const char* expected : {"()", "()()"}) {
    OrvaneMain::Init();
    RunFor(2);
    EXPECT_EQ(OrvaneMain::InitState(), ExecState::Failed);
    EXPECT_EQ(*trace, expected);
  }
}

TEST_F(Core, DiscoveryNamesAClassThatItCannotMakeInFull) {
  EXPECT_THAT([] { OvGenerics::GetInstance<NeedsArguments>(); },
              testing::ThrowsMessage<OvSdkException>(
                  "Failed to created instance of type: pinfall::sdk::(anonymous namespace)::NeedsArguments"));
}

// The appended trace is itself the exception's message, so each handler records its call and fails
// in one expression.
struct Service : ITerminalService, IPioneerService {
  void OnPostStop() override { throw std::runtime_error(*trace += "saved "); }
  void OnPreContinue() override { throw std::runtime_error(*trace += "ready "); }
};

// Pausing and losing focus together make one stop, and only the return of both makes a continue.
// Events come before the services on a stop and after them on a continue.
TEST_F(Core, ReportsEachStopAndContinueOnceWhateverItsHandlersThrow) {
  SceneObject& host = SceneObject::Create("Orvane");
  // An object that already bears the name is taken as the host.
  EXPECT_EQ(&OvGameObj::Instance().Object(), &host);
  OvGenerics::Register<ITerminalService, Service>();
  OvGenerics::Register<ITerminalService, Service>();
  OvGenerics::Register<IPioneerService, Service>();
  const auto stop = OvGameObj::OnGameStop->Add([] { throw std::runtime_error(*trace += "stop "); });
  OvGameObj::OnGameContinue->Add([] { *trace += "go "; });

  engine->SetPaused(true);
  engine->SetFocused(false);
  engine->SetPaused(false);
  engine->SetFocused(true);
  EXPECT_EQ(*trace, "stop saved saved ready go ");

  int stops = 0;
  OvGameObj::OnGameStop->Remove(stop);
  OvGameObj::OnGameStop->Add([&] { ++stops; });
  // Quitting while paused must not report a second stop.
  engine->SetPaused(true);
  Quit();
  EXPECT_EQ(stops, 1);
}

// Asking by run-time class and by template must find the same component.
TEST_F(Core, TheHostHoldsOneComponentOfAClassThatIsChosenWhileTheGameRuns) {
  struct Piece : Component {};
  const ComponentClass type = ComponentClass::Of<Piece>();
  Component& added = OvGameObj::Instance().AddIfNotExist(type);
  EXPECT_EQ(&added.Object(), &OvGameObj::Instance().Object());
  EXPECT_EQ(&OvGameObj::Instance().AddIfNotExist(type), &added);
  EXPECT_EQ(&OvGameObj::Instance().AddIfNotExist<Piece>(), &added);
}

TEST_F(Core, AMonoSingletonLivesOnTheHostAndASecondOneRemovesItself) {
  struct Unique : OvMonoSingleton<Unique> {};
  EXPECT_EQ(&Unique::Instance().Object(), &OvGameObj::Instance().Object());
  SceneObject::Create("Other").Add<Unique>();
  // The second one is gone only after a frame.
  Step();
  EXPECT_THAT(Scenes::FindAll<Unique>(), ElementsAre(&Unique::Instance()));
}

// Only the inner exception is looked for, since the wrapper says less about the failure.
TEST_F(Core, TheLoggerTintsItsLinesAndLogsAWrappedFailureAsItsCause) {
  try {
    try {
      throw std::runtime_error("cause");
    } catch (...) {
      std::throw_with_nested(std::runtime_error("wrapper"));
    }
  } catch (const std::exception& failure) {
    CoreLogger::Instance().Warning(failure);
  }
  EXPECT_TRUE(WasLogged("<color=#ecbd77> cause </color>"));
}

}  // namespace

}  // namespace pinfall::sdk
