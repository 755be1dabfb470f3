#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "valueassets/asset.h"

namespace pinfall {

class EventAssetListener;

// A signal without a value between objects that do not know each other. A listener registered or
// unregistered while the channel is raised takes part from the next raise on.
class EventAsset : public Tracked {
 public:
  explicit EventAsset(std::string name = {}) : name(std::move(name)) {}

  std::string name;
  // Run after the listeners, in their order.
  Event<> evt;

  void AddListener(EventAssetListener& listener);
  void RemoveListener(EventAssetListener& listener);
  // Adding an action again moves it to the end.
  template <std::derived_from<Tracked> T, class Method>
  void Add(T* owner, Method method) {
    evt.Add(owner, method);
  }
  template <class Method>
  void Remove(const Tracked* owner, Method method) {
    evt.Remove(owner, method);
  }

  // Nothing is caught: a listener that throws ends the raise.
  void Raise();

 private:
  std::vector<Handle<EventAssetListener>> listeners;
};

// Passes a channel's signal on to its own actions while it is enabled.
class EventAssetListener : public Component {
 public:
  Handle<EventAsset> eventAsset;
  std::optional<Event<>> engineEvent;

  void OnEventRaise();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// A channel of actions, some of which run only once.
class VEvent : public Tracked {
 public:
  Event<> evt;

  // Adding an action again moves it to the end; a one-shot action is dropped after the next trigger. An
  // owner destroyed before then is harmless.
  template <std::derived_from<Tracked> T, class Method>
  void AddListener(T* owner, Method method, bool once) {
    evt.Add(owner, method);
    if (!once) return;
    // The entry holds a handle: the owner may be gone by the trigger, and another object in its place.
    listRemove.push_back([owner = Handle<T>(owner), method](Event<>& event) {
      if (T* alive = owner.Get()) event.Remove(alive, method);
    });
  }
  // A one-shot entry stays listed, and goes at the next trigger.
  template <class Method>
  void RemoveListener(const Tracked* owner, Method method) {
    evt.Remove(owner, method);
  }

  ~VEvent() override = default;
  virtual void Trigger();

 private:
  std::vector<std::function<void(Event<>&)>> listRemove;
};

// A channel that carries a value.
template <class T>
class VEventT : public VEvent {
 public:
  T data{};

  void SetData(T newData, bool triggerEvent) {
    data = std::move(newData);
    if (triggerEvent) Trigger();
  }
};

// A channel that also calls the callbacks of the value that it carries.
template <class T>
class VEnumEventT : public VEventT<T> {
 public:
  template <std::derived_from<Tracked> Owner, class Method, class... More>
  void AddListener(T value, Owner* owner, Method method, More&&... more) {
    handlers[value].Add(owner, method);
    if constexpr (sizeof...(More) > 0) AddListener(std::forward<More>(more)...);
  }
  template <class Method, class... More>
  void RemoveListener(T value, const Tracked* owner, Method method, More&&... more) {
    if (const auto entry = handlers.find(value); entry != handlers.end()) entry->second.Remove(owner, method);
    if constexpr (sizeof...(More) > 0) RemoveListener(std::forward<More>(more)...);
  }
  using VEvent::AddListener;
  using VEvent::RemoveListener;

  void Trigger() override {
    VEvent::Trigger();
    if (const auto entry = handlers.find(this->data); entry != handlers.end()) entry->second.Raise();
  }

 private:
  std::map<T, Event<>> handlers;
};

// Shows, hides or toggles a set of objects; its operations serve as actions.
class SetActive : public Component {
 public:
  bool isActive = false;
  std::vector<Handle<SceneObject>> targets;

  void Apply(bool value);
  void Active() { Apply(true); }
  void Deactive() { Apply(false); }
  void Toggle() { Apply(!isActive); }
};

}  // namespace pinfall
