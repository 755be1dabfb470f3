#include "framework/utils/awaiters.h"

#include "support/engine_test.h"

namespace pinfall {
namespace {

struct Count : AWebRequestResult<int> {};

using AwaitersTest = EngineTest;

TEST_F(AwaitersTest, ResumeOnceTheOperationIsDone) {
  Scenes::Register("Next", [](Scene&) {});
  Count count;
  std::string seen;
  Routines::Start(AsRoutine([&]() -> Routine {
    co_await AsyncOperationAwaiter(Scenes::Load("Next"));
    seen = Scenes::Active().Name();
    seen += std::to_string(co_await count.GetAwaiter());
  }));
  Step(3);
  EXPECT_EQ(seen, "Next");
  count.data = 7;
  count.SetCompleted(true);
  Step();
  EXPECT_EQ(seen, "Next7");
}

}  // namespace
}  // namespace pinfall
