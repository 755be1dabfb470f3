/*
 * Compares three kinds of single instance: Service is made on demand or found in the scene and
 * goes with it, LastingService survives a scene load, and Manager is not created by asking but
 * keeps the first one placed. The keep-alive component decides by object name instead.
 */
#include "framework/utils/singleton.h"

#include "framework/gui/gui_singleton.h"
#include "framework/utils/keep_alive.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

class Service : public SingletonMono<Service> {};
class LastingService : public SingletonMonoDontDestroy<LastingService> {};
class Manager : public DIdizovire::GUI::SingletonMono<Manager> {};

class SingletonTest : public EngineTest {
 protected:
  // Reuses one scene name, so repeated loads depend on Register replacing the earlier builder.
  void Load(std::function<void(Scene&)> build) {
    Scenes::Register("Next", std::move(build));
    Scenes::Load("Next");
    Step();
  }
};

TEST_F(SingletonTest, AServiceIsCreatedOnDemandOrFoundInTheScene) {
  EXPECT_FALSE(Service::IsInstanceValid());
  const Handle created = Service::Instance();
  EXPECT_EQ(created->Object().name, "[@Service]");
  EXPECT_EQ(created, &Service::Instance());
  const Handle lasting = LastingService::Instance();

  Load([](Scene& scene) { scene.Add("Placed").Add<Service>(); });
  // The old instance went with its scene, and this check does not look for the placed one;
  // Instance does.
  EXPECT_FALSE(Service::IsInstanceValid());
  EXPECT_EQ(Service::Instance().Object().name, "Placed");
  EXPECT_TRUE(lasting);
}

TEST_F(SingletonTest, TheFirstManagerOutlastsThoseOfLaterScenes) {
  EXPECT_EQ(Manager::instance(), nullptr);
  for (const char* name : {"First", "Second"}) Load([=](Scene& scene) { scene.Add(name).Add<Manager>(); });
  EXPECT_EQ(Scenes::FindAll<Manager>(), std::vector{Manager::instance()});
  EXPECT_EQ(Manager::instance()->Object().name, "First");
}

TEST_F(SingletonTest, OnlyTheFirstObjectOfANameIsEverKeptAlive) {
  const auto build = [](Scene& scene) { scene.Add("Services").Add<DontDestroyOnLoad>(); };
  Load(build);
  const Handle first = Scenes::FindObject("Services");
  Load(build);
  EXPECT_EQ(Scenes::Roots(), std::vector{first.Get()});

  // The name stays taken after its object is gone: the third copy is not kept, and no object is
  // left.
  DestroyNow(*first);
  Load(build);
  EXPECT_TRUE(Scenes::Roots().empty());
}

}  // namespace
}  // namespace pinfall
