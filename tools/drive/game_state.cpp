/*
 * Gathers what is on show into plain data, for the "state" command and for finding controls by
 * name. Each list is built afresh from the scene and the UI on every call, so nothing is cached
 * between steps.
 */
#include "drive/game_state.h"

#include <map>

#include "engine/core/log.h"
#include "engine/render/world_text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "framework/gui/gui_base.h"

namespace pinfall {
namespace {

std::vector<ControlState> Controls() {
  std::vector<ControlState> controls;
  // Positions are rounded to whole units, and Click later presses at these rounded points.
  for (const auto& [object, label, point] : Ui::ReachableControls()) {
    controls.push_back({object->name, label, static_cast<int>(std::lround(point.x)),
                        static_cast<int>(std::lround(point.y))});
  }
  return controls;
}

}  // namespace

std::vector<std::string> OpenScreens() {
  // Sorts by canvas order, lowest first, and keeps views of equal order as they were found. A view
  // without a canvas counts as order 0.
  std::multimap<int, std::string> byOrder;
  for (const GUIBase* view : Scenes::FindAll<GUIBase>()) {
    const Canvas* canvas = view->Object().GetInChildren<Canvas>();
    // typeid of the object, not of the pointer, gives the derived view's own class.
    byOrder.emplace(canvas ? canvas->sortingOrder : 0, ShortTypeName(typeid(*view)));
  }
  std::vector<std::string> names;
  for (const auto& [order, name] : byOrder) names.push_back(name);
  return names;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const WorldText* label : Scenes::FindAll<WorldText>()) {
    if (label->IsEnabled() && !label->text.empty()) texts.push_back(StripMarkup(label->text));
  }
  std::ranges::move(Ui::VisibleTexts(), std::back_inserter(texts));
  return texts;
}

std::optional<ControlState> FindControl(std::string_view name) {
  std::optional<ControlState> topmost;
  for (const ControlState& control : Controls()) {
    // Doesn't stop at the first match: a later one replaces it, so the result relies on controls
    // being listed from the bottom up.
    if (control.name == name || control.label == name) topmost = control;
  }
  return topmost;
}

GameState GameState::Read() {
  return {Scenes::Active().Name(), OpenScreens(),     VisibleTexts(), Controls(),
          Log::ExceptionCount(),   BoardState::Read()};
}

}  // namespace pinfall
