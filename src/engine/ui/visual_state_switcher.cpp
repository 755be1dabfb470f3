/*
 * Applies one of a widget's looks by showing its parts, hiding those of the others and then
 * running its own action.
 */
#include "engine/ui/visual_state_switcher.h"

#include "engine/core/log.h"

namespace pinfall {

void VisualStateSwitcher::AddLook(std::string name, std::vector<Handle<SceneObject>> shown, Action apply) {
  looks.push_back({std::move(name), std::move(shown), std::move(apply)});
}

void VisualStateSwitcher::Awake() {
  // A look chosen before waking is kept.
  if (state < 0 && !looks.empty()) SetState(0);
}

void VisualStateSwitcher::SetState(int index) {
  if (index < 0 || index >= StateCount()) return Log::Warning("'{}' has no look {}", Object().name, index);
  state = index;
  const Look& chosen = looks[index];
  for (const Look& look : looks) {
    // Each part is checked against the chosen look alone, so one shared by several looks gets the
    // same answer each time, whatever their order.
    for (SceneObject& part : Alive(look.shown))
      part.SetActive(std::ranges::count(chosen.shown, Handle(part)) > 0);
  }
  if (chosen.apply) chosen.apply();
}

void VisualStateSwitcher::SetState(std::string_view name) {
  const auto found = std::ranges::find(looks, name, &Look::name);
  if (found == looks.end()) return Log::Warning("'{}' has no look '{}'", Object().name, name);
  SetState(static_cast<int>(found - looks.begin()));
}

std::string VisualStateSwitcher::StateName() const { return state < 0 ? "" : looks[state].name; }

}  // namespace pinfall
