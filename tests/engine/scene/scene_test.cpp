/*
 * Drives scene objects, scenes, the object pool and pointer input one frame at a time, and checks
 * the order in which components are called back. Probes append their notes to one diary string
 * that the fixture owns. Tests step the engine and then call Read, which returns the diary and
 * empties it, so an expectation covers just what happened since the last read.
 */
#include "engine/core/input.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

// Writes each of its callbacks into a diary.
class Probe : public Component {
 public:
  explicit Probe(std::string& diary) : diary(diary) {}
  Action onUpdate;

 private:
  void Note(const char* what) { diary += Object().name + "." + what + " "; }
  void Awake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::string& diary;
};

class SceneTest : public EngineTest {
 protected:
  // Quit has to run in this destructor: by the time the base destructor runs, `diary` is already
  // destroyed, and a probe called back then would write into a dead string.
  ~SceneTest() override { Quit(); }
  std::string Read() { return std::exchange(diary, {}); }

  std::string diary;
  // "built " is written after both probes are added, so its place ahead of the wakes shows that no
  // Awake ran during the build.
  const Template family{"a", [this](SceneObject& root) {
                          root.Add<Probe>(diary);
                          root.AddChild("b").Add<Probe>(diary);
                          diary += "built ";
                        }};
};

TEST_F(SceneTest, ATemplateIsBuiltWholeBeforeItWakesAndDiesAtTheEndOfTheFrame) {
  const Handle<SceneObject> root = Instantiate(family);
  const Handle<Probe> child = root->Child(0).Get<Probe>();
  EXPECT_EQ(Read(), "built a.wake b.wake a.enable b.enable ");

  // Destroy only marks the object: the handles hold until the frame ends, and both probes still
  // get their Start in that frame.
  Destroy(*root);
  EXPECT_TRUE(child);
  Step();
  EXPECT_EQ(Read(), "a.start b.start a.disable b.disable a.destroy b.destroy ");
  EXPECT_FALSE(root || child);
}

TEST_F(SceneTest, AnUpdateMayDestroyItsOwnObjectOrThrowAndTheFrameGoesOn) {
  int updates = 0;
  auto& doomed = Instantiate(family).Require<Probe>();
  doomed.onUpdate = [&] { DestroyNow(doomed.Object()); };
  // The child goes down with its parent, so its own update must not run later in the same frame.
  doomed.Object().Child(0).Require<Probe>().onUpdate = [] { FAIL(); };
  Instantiate(family).Require<Probe>().onUpdate = [] { throw std::runtime_error("expected"); };
  Instantiate(family).Require<Probe>().onUpdate = [&] { ++updates; };
  Step(2);

  EXPECT_EQ(updates, 2);
  // One throwing probe over two frames makes two exceptions.
  expectedExceptions = 2;
}

TEST_F(SceneTest, LoadsReplaceJoinOrWaitAndPersistentObjectsStay) {
  Scenes::Register("one", [this](Scene& scene) {
    scene.Add("x").Add<Probe>(diary);
    scene.Add("y").Add<Probe>(diary);
  });
  Scenes::Register("two", [this](Scene& scene) { scene.Add("z").Add<Probe>(diary); });
  Scenes::Load("one");
  Step();
  EXPECT_EQ(Read(), "x.wake y.wake x.enable y.enable x.start y.start ");

  const auto held = Scenes::Load("two", LoadMode::Additive);
  // A held load does nothing visible for three frames, then activates in the first frame after it
  // is allowed.
  held->allowActivation = false;
  Step(3);
  EXPECT_EQ(Read(), "");
  held->allowActivation = true;
  Step();
  EXPECT_TRUE(held->isDone);
  EXPECT_EQ(Scenes::Active().Name(), "one");
  EXPECT_EQ(Read(), "z.wake z.enable z.start ");

  Scenes::MakePersistent(*Scenes::FindObject("y"));
  Scenes::Load("two");
  Step();
  // The scene loaded last is torn down first, and y is silent because it was made persistent.
  EXPECT_EQ(Read(), "z.disable z.destroy x.disable x.destroy z.wake z.enable z.start ");
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.SetLocalPosition({1, 0});
  parent.SetLocalAngle(90);
  parent.SetLocalScale(2);
  SceneObject& child = SceneObject::Create("child");
  child.SetPosition({1, 4});
  child.SetParent(&parent);
  // The child lies {0, 4} from the parent; turned back by 90 degrees and halved, that is {2, 0}.
  EXPECT_LT(Distance(child.LocalPosition(), {2, 0}), 1e-5);
  EXPECT_FLOAT_EQ(child.Angle(), 0);

  parent.SetLocalAngle(0);
  // With the turn gone, {2, 0} doubled plus the parent's {1, 0} gives {5, 0}.
  EXPECT_LT(Distance(child.Position(), {5, 0}), 1e-5);
  EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, ThePoolReusesOnlyInactiveCopies) {
  SceneObject& first = ObjectPool::Spawn(family, {1, 1});
  EXPECT_NE(&ObjectPool::Spawn(family, {}), &first);
  ObjectPool::Recycle(first);
  EXPECT_EQ(&ObjectPool::Spawn(family, {2, 3}), &first);
  EXPECT_EQ(first.Position(), (Vec2{2, 3}));
}

TEST_F(SceneTest, ATapWithinOneFrameIsNotLost) {
  Input::FeedPointerDown({1, 2});
  Input::FeedPointerUp();
  Input::FeedPointerMove({9, 9});
  Step();
  // Press and release were fed before one step, so the release is kept for the following frame.
  EXPECT_TRUE(Input::PointerWentDown() && Input::PointerIsDown());
  Step();
  EXPECT_TRUE(Input::PointerWentUp());
  EXPECT_EQ(Input::PointerPosition(), (Vec2{1, 2}));
}

}  // namespace
}  // namespace pinfall
