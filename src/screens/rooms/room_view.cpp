/*
 * Builds a room as a chain of steps. RefreshData has to come first, since it supplies the manager,
 * the progress and the current model; Build then stores the callbacks and starts BuildStep. That
 * places one piece and hands EndStep to the model's jolt, and EndStep starts the next step while
 * loopBuild holds. The step that places a model's last piece also moves currentModel on, so the
 * next one works on the following model.
 */
#include "screens/rooms/room_view.h"

#include "engine/core/log.h"
#include "game/analytics/mivo_analytics_helper.h"
#include "game/data/user_data_service.h"
#include "game/services/audio_controller.h"
#include "screens/rooms/main_content_build.h"

namespace pinfall {

void RoomView::RefreshData(MainContentBuild& newManager, RoomData newData) {
  manager = newManager;
  data = std::move(newData);
  FitDataToModels();
  for (int index = 0; index < std::ssize(models); ++index)
    models[index]->SetUp(data.Get(index), RequiredFor(index));
  BeginNextModel();
}

// Progress can be older than the room table, or damaged.
void RoomView::FitDataToModels() {
  // Models without a saved count start at 0, and counts beyond the last model are dropped.
  data.progresses.resize(models.size());
  bool isFull = true;
  for (int index = 0; index < std::ssize(models); ++index) {
    const int need = RequiredFor(index);
    int& placed = data.progresses[index];
    // With a need of 5, a saved 8 becomes 5 and a saved -2 becomes 0; a completed room gets 5
    // whatever was saved.
    placed = data.completed ? need : std::clamp(placed, 0, need);
    isFull = isFull && placed == need;
  }
  // Only a step can finish a room and pay its reward, so one must be left.
  if (isFull && !data.completed) --data.progresses.back();
}

bool RoomView::BeginNextModel() {
  for (currentModel = 0; currentModel < std::ssize(models); ++currentModel) {
    const int need = RequiredFor(currentModel);
    if (data.Get(currentModel) >= need) continue;
    models[currentModel]->ActiveTobuild();
    manager->dialog->Object().SetParent(&Object(), Keep::Local);
    UpdateDialog(data.Get(currentModel), need);
    return true;
  }
  currentModel = -1;
  return false;
}

int RoomView::GetRequire(const std::string& name, int index) const {
  const RoomConfig* room = roomConfigAsset ? roomConfigAsset->GetRoomConfig(roomId) : nullptr;
  const ModelConfig* model = room ? room->GetModelConfig(name) : nullptr;
  // materialRequires is read only when the table lacks the model, and at() throws if the index is
  // out of its range. The floor of 1 keeps divisions by this count valid.
  return std::max(model ? model->piecesRequired : materialRequires.at(index), 1);
}

int RoomView::Puzzle() const { return UserDataService::Instance().Puzzle(); }

float RoomView::BuiltShare() const {
  float placed = 0;
  float needed = 0;
  for (int index = 0; index < std::ssize(models); ++index) {
    placed += static_cast<float>(data.progresses.at(index));
    needed += static_cast<float>(RequiredFor(index));
  }
  return Clamp01(placed / needed);
}

void RoomView::UpdateDialog(int current, int total) {
  manager->puzzleRemain2Unlock->text = std::to_string(total - current);
  const RoomModelView& model = *models.at(currentModel);
  const float built = Clamp01(static_cast<float>(current) / static_cast<float>(total));
  // With 1 of 4 pieces placed and a mark 200 high, (0.25 - 0.5) * 200 puts the dialog 50 below the
  // middle.
  const Vec2 aboveMiddle{0, (built - 0.5f) * model.progressTf->Size().y};
  manager->dialog->Object().SetLocalPosition(model.Object().LocalPosition() + aboveMiddle);
}

void RoomView::Build(ModelCallback OnBuildOnce, ModelCallback OnUnlockedModel, RoomCallback OnCompleteAll) {
  onBuildOnce = std::move(OnBuildOnce);
  onUnlockedModel = std::move(OnUnlockedModel);
  onCompleteAll = std::move(OnCompleteAll);
  loopBuild = true;
  // While a jolt is running, EndStep carries the chain on, so starting a step here would run two
  // chains at once.
  if (!isBuildInProgress) BuildStep();
}

void RoomView::BuildStep() {
  if (manager->Puzzle() <= 0 || currentModel < 0) return StopBuild();
  isBuildInProgress = true;
  RoomModelView& model = *models[currentModel];
  const int need = RequiredFor(currentModel);
  // A table that arrives late can ask for less than is already there.
  const int current = std::min(data.Add(currentModel), need);
  UpdateDialog(current, need);
  onBuildOnce(model);
  model.Build(current, need, [this] { EndStep(); });

  // Has to precede FinishModel, which changes currentModel: a model that needs one piece starts
  // and finishes in the same step.
  if (current == 1) {
    MivoAnalyticsHelper::LogNormalEvent(
        fmt::format("build_{0}_model_{1}_start", RoomIndex + 1, currentModel + 1));
  }
  if (current == need) FinishModel(model);
}

void RoomView::EndStep() {
  isBuildInProgress = false;
  AudioController::TryPlaySFX(SoundName::model_pop);
  if (loopBuild) BuildStep();
}

void RoomView::FinishModel(RoomModelView& model) {
  onUnlockedModel(model);
  Log::Info("complete current Model");
  if (BeginNextModel()) return AudioController::TryPlaySFX(SoundName::model_complete);

  manager->dialog->Object().SetActive(false);
  // Set before onCompleteAll, so that the callback already finds IsCompletedAll() true.
  data.completed = true;
  StopBuild();
  onCompleteAll(*this);
  AudioController::TryPlaySFX(SoundName::room_complete);
}

}  // namespace pinfall
