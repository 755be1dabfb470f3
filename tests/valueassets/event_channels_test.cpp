/*
 * Checks how a raise travels to scene listeners, to bound member functions and to actions picked
 * by an enum value. Recorders push a word into one list when called, so a single comparison proves
 * who ran, how often and in which order. Scene listeners are given their channel while their
 * object is inactive and join when it is switched on. Two tests destroy an owner or target first,
 * to show that later calls pass over it.
 */
#include "valueassets/event_channels.h"

#include <memory>
#include <optional>

#include "value_assets_test.h"

namespace pinfall {
namespace {

using ::testing::ElementsAre;

class Channels : public ValueAssetsTest {};

struct Calls : Tracked {
  std::vector<std::string> order;
  void First() { order.push_back("first"); }
  void Second() { order.push_back("second"); }
  void Calm() { order.push_back("calm"); }
  void Storm() { order.push_back("storm"); }
};

TEST_F(Channels, ReachEachEnabledListenerOnceThenTheirActions) {
  EventAsset channel("channel");
  Calls calls;
  SceneObject& object = SceneObject::Create("Listener");
  object.SetActive(false);
  auto& listener = object.Add<EventAssetListener>();
  listener.eventAsset = channel;
  listener.engineEvent.emplace().Add(&calls, &Calls::First);
  channel.Add(&calls, &Calls::Second);
  object.SetActive(true);
  // Switching the object on has already registered the listener, so this adds it a second time;
  // one "first" per raise shows that duplicates collapse.
  channel.AddListener(listener);
  channel.Raise();
  EXPECT_THAT(calls.order, ElementsAre("first", "second"));

  calls.order.clear();
  listener.SetEnabled(false);
  channel.Raise();
  listener.SetEnabled(true);
  channel.Raise();
  EXPECT_THAT(calls.order, ElementsAre("second", "first", "second"));
}

TEST_F(Channels, TakeListenersSwitchedDuringARaiseFromTheNextOne) {
  EventAsset channel("channel");
  struct Switcher : Tracked {
    EventAssetListener* other = nullptr;
    int heard = 0;
    void Switch() {
      ++heard;
      other->SetEnabled(!other->IsEnabled());
    }
  };
  Switcher first;
  Switcher second;
  std::vector<EventAssetListener*> listeners;
  for (Switcher* switcher : {&first, &second}) {
    SceneObject& object = SceneObject::Create("Listener");
    object.SetActive(false);
    auto& listener = object.Add<EventAssetListener>();
    listener.eventAsset = channel;
    listener.engineEvent.emplace().Add(switcher, &Switcher::Switch);
    object.SetActive(true);
    listeners.push_back(&listener);
  }
  first.other = listeners[1];
  second.other = listeners[0];
  // Both listeners are enabled here, so each hears the raise and disables the other: 2 in total.
  // Were the switch to act at once, the first one reached would silence the second and the sum
  // would be 1.
  channel.Raise();
  EXPECT_EQ(first.heard + second.heard, 2);
  // Both are now off, so the sum stays at 2.
  channel.Raise();
  EXPECT_EQ(first.heard + second.heard, 2);
}

TEST_F(Channels, WarnOfListenersWithoutChannelOrActions) {
  EventAsset channel("channel");
  SceneObject& object = SceneObject::Create("Listener");
  // The object is active, so the missing channel is reported as soon as the component is added.
  object.Add<EventAssetListener>();
  EXPECT_TRUE(Logged("eventAsset should not be null !"));
  object.SetActive(false);
  object.Require<EventAssetListener>().eventAsset = channel;
  object.SetActive(true);
  channel.Raise();
  EXPECT_TRUE(Logged("engineEvent should not be null ! Event raised: channel"));
}

TEST_F(Channels, DropOneShotActionsAfterTheirTrigger) {
  VEvent channel;
  Calls calls;
  channel.AddListener(&calls, &Calls::First, true);
  channel.AddListener(&calls, &Calls::Second, false);
  // Adding the same owner and method twice still gives one call per trigger.
  channel.AddListener(&calls, &Calls::Second, false);
  channel.Trigger();
  channel.Trigger();
  EXPECT_THAT(calls.order, ElementsAre("first", "second", "second"));

  calls.order.clear();
  channel.AddListener(&calls, &Calls::First, true);
  channel.RemoveListener(&calls, &Calls::First);
  channel.AddListener(&calls, &Calls::First, false);
  channel.Trigger();
  channel.Trigger();
  // First ran in just one of the two triggers although it was added again with false: the one-shot
  // mark set before RemoveListener still counts for the same owner and method.
  EXPECT_THAT(calls.order, ElementsAre("second", "first", "second"));
}

// The second owner takes the first one's place in memory, so that only its identity tells them apart.
TEST_F(Channels, LeaveTheActionsOfWhoeverFollowsADestroyedOneShotOwner) {
  VEvent channel;
  std::optional<Calls> calls(std::in_place);
  channel.AddListener(&*calls, &Calls::First, true);
  calls.reset();
  calls.emplace();
  channel.AddListener(&*calls, &Calls::First, false);
  channel.Trigger();
  channel.Trigger();
  // Two calls show that the one-shot mark left by the destroyed owner does not drop the new
  // owner's action after the first trigger.
  EXPECT_THAT(calls->order, ElementsAre("first", "first"));

  VEvent other;
  Calls kept;
  other.AddListener(&kept, &Calls::Storm, false);
  auto gone = std::make_unique<Calls>();
  other.AddListener(gone.get(), &Calls::Second, true);
  other.RemoveListener(gone.get(), &Calls::Second);
  other.AddListener(gone.get(), &Calls::Calm, true);
  gone.reset();
  other.Trigger();
  other.Trigger();
  EXPECT_THAT(kept.order, ElementsAre("storm", "storm"));
}

enum class Weather { Calm, Storm };

TEST_F(Channels, DispatchByTheValueThatTheyCarry) {
  VEnumEventT<Weather> channel;
  Calls calls;
  channel.AddListener(&calls, &Calls::First, false);
  channel.AddListener(Weather::Calm, &calls, &Calls::Calm, Weather::Storm, &calls, &Calls::Storm);
  channel.SetData(Weather::Calm, true);
  // The second argument decides whether the channel triggers at once; false stores Storm silently,
  // and the plain Trigger below then uses it.
  channel.SetData(Weather::Storm, false);
  EXPECT_THAT(calls.order, ElementsAre("first", "calm"));

  calls.order.clear();
  channel.RemoveListener(Weather::Storm, &calls, &Calls::Storm);
  channel.Trigger();
  EXPECT_THAT(calls.order, ElementsAre("first"));
}

TEST_F(Channels, ShowAndHideTheirTargets) {
  SceneObject& holder = SceneObject::Create("Holder");
  SceneObject& kept = SceneObject::Create("Kept");
  SceneObject& gone = SceneObject::Create("Gone");
  SetActive& switcher = holder.Add<SetActive>();
  switcher.targets = {kept, gone};
  // The list still holds the destroyed target, so the switcher has to skip it.
  DestroyNow(gone);
  switcher.Toggle();
  EXPECT_TRUE(kept.IsActive());
  switcher.Toggle();
  EXPECT_FALSE(kept.IsActive());
  switcher.Active();
  EXPECT_TRUE(kept.IsActive());
}

}  // namespace
}  // namespace pinfall
