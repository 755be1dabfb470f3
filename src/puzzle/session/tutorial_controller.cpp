/*
 * Runs one tutorial at a time, either a level template's two steps or a level file's single one,
 * and filters taps while it lasts. Both kinds reset the shared state, then start a routine that
 * waits a moment before it shows the hand and text. `xmlTutorial` decides which data the tap tests
 * and the dead-end test read. `Complete` ends both kinds, and from then on the tap tests let
 * everything through.
 */
#include "puzzle/session/tutorial_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "puzzle/session/game_manager.h"

namespace pinfall {
namespace {

constexpr float kShowDelay = 0.3f;

// Only the position is tested, so a piece whose centre has left the view is out of reach even if
// its edge still shows.
bool IsInReach(const Component* piece) {
  return piece && piece->IsActiveAndEnabled() && Camera::View().Contains(piece->Object().Position());
}

}  // namespace

void TutorialController::StartTutorial(const GameManager& /*manager*/, TutorialDataHolder& holder) {
  data = holder;
  Log::Info("Start tutorial");
  xmlTutorial = false;
  InternalTutStart();
  StartRoutine(IShowFirstStep());
}

void TutorialController::StartTutorial(const GameManager& manager, const XmlTutorialData& tutorialData) {
  Log::Info("Start Xml tutorial");
  xmlTutorial = true;
  xmlTutorialData = tutorialData;
  // The first piece with the same id wins. Without a match `focus` is null, and the tutorial shows
  // its text without the hand.
  const auto found = std::ranges::find_if(manager.levelObjects, [&](const auto& piece) {
    return piece && !piece->xmlObjectId.empty() && piece->xmlObjectId == tutorialData.focusObjectId;
  });
  focus = found == manager.levelObjects.end() ? nullptr : found->Get();
  InternalTutStart();
  StartRoutine(IShowFocus());
}

// Switching everything off first stops the waiting routine of an earlier tutorial. The
// controller's own object must be on again before the caller starts the new routine.
void TutorialController::InternalTutStart() {
  DeactiveAll();
  root->SetActive(true);
  Object().SetActive(true);
  targetBolt = nullptr;
  isBoltSelected = false;
  Completed = false;
}

Routine TutorialController::IShowFirstStep() {
  co_await Seconds(kShowDelay);
  // A target that is missing, locked or out of view would hold the player up for good, so the
  // tutorial ends instead of showing its first step.
  if (IsDeadEnd()) co_return Complete();
  targetBolt = data->targetBolt;
  targetHole = data->targetHole;
  PointAt(targetBolt->Object());
  targetBolt->Hightlight(true);
  ShowStepText(data->text1, data->yText1);
}

void TutorialController::SelectBolt() {
  // `targetBolt` is null until the delayed first step has run, so an earlier call changes nothing.
  if (!targetBolt || !targetHole) return;
  targetBolt->Hightlight(false);
  vfxHole->SetPosition(targetHole->Object().Position());
  vfxHole->SetActive(true);
  PointAt(targetHole->Object());
  isBoltSelected = true;
  ShowStepText(data->text2, data->yText2);
}

Routine TutorialController::IShowFocus() {
  co_await Seconds(kShowDelay);
  // This comes on top of the fixed wait: a delay of 2 shows the text after 2.3 seconds.
  if (xmlTutorialData.delay > 0) co_await Seconds(xmlTutorialData.delay);
  if (focus) PointAt(focus->Object());
  txtTutWorldSpace->text = xmlTutorialData.tutorialText;
  txtTutWorldSpace->Object().SetLocalPosition({0, xmlTutorialData.yText1});
  txtTutWorldSpace->Object().SetActive(true);
  if (xmlTutorialData.autoHidetimer <= 0) co_return;

  co_await Seconds(static_cast<float>(xmlTutorialData.autoHidetimer));
  Complete();
}

void TutorialController::PointAt(const SceneObject& target) {
  hand->SetPosition(target.Position());
  hand->SetActive(true);
}

void TutorialController::ShowStepText(const std::string& text, float height) {
  txtTut->text = text;
  txtTut->Object().SetLocalPosition({0, height});
  txtTut->Object().SetActive(true);
}

// In a template's tutorial no bolt passes before the first step is shown, because `targetBolt` is
// still null then.
bool TutorialController::ValidSelect(const Bolt& bolt) {
  return xmlTutorial ? XmlObjectValidSelect(bolt) : Completed || targetBolt == &bolt;
}

bool TutorialController::ValidSelect(const BoardHole& hole) {
  return xmlTutorial ? XmlObjectValidSelect(hole) : Completed || targetHole == &hole;
}

bool TutorialController::XmlObjectValidSelect(const ILevelObject& piece) {
  // Turbines come here directly, so the second test lets them through during a template's
  // tutorial.
  if (Completed || !xmlTutorial) return true;
  if (piece.xmlObjectId != xmlTutorialData.focusObjectId) return false;
  Complete();
  return true;
}

bool TutorialController::IsDeadEnd() const {
  if (Completed) return false;
  if (!xmlTutorial)
    return !IsInReach(data->targetBolt.Get()) || data->targetBolt->IsLocked() ||
           !IsInReach(data->targetHole.Get());
  // Taps on bars, holes and items never come as far as the focus test.
  const bool takesTaps = dynamic_cast<Bolt*>(focus.Get()) || dynamic_cast<Turbine*>(focus.Get());
  // A timer of 3 ends the tutorial by itself, so even a lost focus is no dead end then. Without a
  // timer, the focus must be a bolt or turbine within reach.
  return xmlTutorialData.autoHidetimer <= 0 && !(takesTaps && IsInReach(focus.Get()));
}

void TutorialController::Complete() {
  Completed = true;
  DeactiveAll();
}

void TutorialController::DeactiveAll() {
  for (SceneObject* part : {&*vfxHole, &*hand, &txtTut->Object(), &txtTutWorldSpace->Object(), &Object()})
    part->SetActive(false);
}

}  // namespace pinfall
