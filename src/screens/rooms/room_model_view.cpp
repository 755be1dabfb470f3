/*
 * Draws one model's state from its count of placed pieces. SetUp puts that state up outright and
 * raises nothing, while Build also plays the jolt and, once current reaches total, goes through
 * BuildSuccess, which raises onBuilt without waiting for the jolt to end.
 */
#include "screens/rooms/room_model_view.h"

#include "engine/tween/tweens.h"

namespace pinfall {

void RoomModelView::SetUp(int current, int total) {
  ShowParts(current >= total, current > 0 && current < total);
  UpdateProgress(current, total);
}

void RoomModelView::UpdateProgress(int current, int total) {
  builtPart->fillAmount = Clamp01(static_cast<float>(current) / static_cast<float>(total));
  progress->fillAmount = 1 - builtPart->fillAmount;
}

void RoomModelView::Build(int current, int total, Action onComplete) {
  DoScaleEff(std::move(onComplete));
  UpdateProgress(current, total);
  if (current >= total) BuildSuccess();
}

void RoomModelView::BuildSuccess() {
  ShowParts(true, false);
  onBuilt.Raise();
}

void RoomModelView::ShowParts(bool finished, bool mark) {
  completedObj->SetActive(finished);
  progressTf->Object().SetActive(mark);
  if (bubbleChatMascot) bubbleChatMascot->SetActive(finished);
}

void RoomModelView::DoScaleEff(Action onComplete) {
  Tweens::PunchScale(Object(), punch, duration, vibrato, elas).OnComplete([this, onComplete] {
    // Back to exactly 1 before the callback, which may start the next piece's jolt at once.
    Object().SetLocalScale(1);
    if (onComplete) onComplete();
  });
}

}  // namespace pinfall
