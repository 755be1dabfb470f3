/*
 * Ties the editor's rows of buttons to the manager's state. A click passes the button's index on
 * as the current action, object type or bar type, and a marker moves onto that button. Start binds
 * the rows, applies the first action and places the other markers from the manager's present
 * values. The order of the buttons in each list therefore has to match the manager's numbering.
 */
#include "puzzle/tools/level_editor_ui.h"

namespace pinfall {
namespace {

void MoveOnto(const Handle<SceneObject>& marker, const Handle<Button>& button) {
  if (marker && button) marker->SetPosition(button->Object().Position());
}

template <class Act>
void BindEach(const std::vector<Handle<Button>>& buttons, LevelEditorUI& ui, Act act) {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // The index is captured by value, so each button keeps its own number. An empty handle is
    // passed over but still uses up its index, and the buttons after it do not shift.
    if (buttons[i]) buttons[i]->onClick.Add(&ui, [&ui, act, i] { (ui.*act)(static_cast<int>(i)); });
  }
}

}  // namespace

void LevelEditorUI::Start() {
  BindEach(actionButtons, *this, &LevelEditorUI::UpdateAction);
  // Called as a click on the first button would call it, so marker, manager and panels start out
  // agreeing on action 0.
  UpdateAction(0);
  BindEach(objectTypeButtons, *this, &LevelEditorUI::UpdateObjectAction);
  if (barGroup) barGroup->SetActive(false);
  BindEach(barButtons, *this, &LevelEditorUI::UpdateBarType);
  // The markers start on the editor's own choices.
  const auto shown = [](const std::vector<Handle<Button>>& buttons, int index) {
    // An index past the end gives an empty handle, which MoveOnto ignores.
    return std::cmp_less(index, buttons.size()) ? buttons[index] : Handle<Button>();
  };
  MoveOnto(selectObjectTf, shown(objectTypeButtons, static_cast<int>(manager->currentObjectType)));
  MoveOnto(selectBarObjectTf, shown(barButtons, manager->currentBarType));
  btnGenerate->onClick.Add(this, &LevelEditorUI::Generate);
  btnSave->onClick.Add(this, &LevelEditorUI::Save);
  btnLoad->onClick.Add(this, &LevelEditorUI::Load);
  btnBack->onClick.Add(this, &LevelEditorUI::Back);
}

void LevelEditorUI::UpdateAction(int index) {
  // An index without a button throws here, before the manager's action has changed.
  MoveOnto(selectActionTf, actionButtons.at(index));
  manager->currentAction = static_cast<LevelEditorManager::ActionType>(index);
  // All panels go off first, so an action that has no panel leaves none showing.
  for (SceneObject& panel : Alive(actionPanels)) panel.SetActive(false);
  if (std::cmp_less(index, actionPanels.size()) && actionPanels[index]) actionPanels[index]->SetActive(true);
}

void LevelEditorUI::UpdateObjectAction(int index) {
  MoveOnto(selectObjectTf, objectTypeButtons.at(index));
  manager->currentObjectType = static_cast<CurrentObjectType>(index);
  if (barGroup) barGroup->SetActive(manager->currentObjectType == CurrentObjectType::Bar);
}

void LevelEditorUI::UpdateBarType(int index) {
  MoveOnto(selectBarObjectTf, barButtons.at(index));
  manager->currentBarType = index;
}

}  // namespace pinfall
