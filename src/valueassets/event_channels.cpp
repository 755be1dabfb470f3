#include "valueassets/event_channels.h"

#include <algorithm>

namespace pinfall {

void EventAsset::AddListener(EventAssetListener& listener) {
  std::erase_if(listeners, [](const Handle<EventAssetListener>& held) { return !held; });
  if (std::ranges::find(listeners, Handle(listener)) == listeners.end()) listeners.emplace_back(listener);
}

void EventAsset::RemoveListener(EventAssetListener& listener) {
  std::erase_if(listeners,
                [&](const Handle<EventAssetListener>& held) { return !held || held == &listener; });
}

// The raise walks a copy, so that listeners enabled or disabled meanwhile count from the next one.
void EventAsset::Raise() {
  for (EventAssetListener& listener : Alive(std::vector(listeners))) listener.OnEventRaise();
  evt.Raise();
}

void EventAssetListener::OnEnable() {
  if (!eventAsset) {
    Log::Warning("eventAsset should not be null !");
    return;
  }
  eventAsset->AddListener(*this);
}

void EventAssetListener::OnDisable() {
  if (eventAsset) eventAsset->RemoveListener(*this);
}

void EventAssetListener::OnEventRaise() {
  if (!engineEvent) {
    Log::Warning("engineEvent should not be null ! Event raised: {} (EventAsset)",
                 eventAsset ? eventAsset->name : "");
    return;
  }
  engineEvent->Raise();
}

// One-shot entries are read after the raise, so one added during it never runs.
void VEvent::Trigger() {
  evt.Raise();
  for (auto entry = listRemove.rbegin(); entry != listRemove.rend(); ++entry) (*entry)(evt);
  listRemove.clear();
}

void SetActive::Apply(bool value) {
  isActive = value;
  for (SceneObject& target : Alive(targets)) target.SetActive(value);
}

}  // namespace pinfall
