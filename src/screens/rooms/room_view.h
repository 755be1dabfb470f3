#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/config/room_config_asset.h"
#include "game/data/room_data.h"
#include "screens/rooms/room_model_view.h"

namespace pinfall {

class MainContentBuild;

// One room, whose models are built in order, a puzzle piece at a time.
class RoomView : public Component {
 public:
  using ModelCallback = std::function<void(RoomModelView&)>;
  using RoomCallback = std::function<void(RoomView&)>;

  // As in the room table.
  std::string roomId;
  std::string title;
  Sprite background;
  std::vector<Handle<RoomModelView>> models;
  // Pieces for each model that the table does not list.
  std::vector<int> materialRequires;
  std::shared_ptr<RoomConfigAsset> roomConfigAsset;
  // Its page in the strip.
  int RoomIndex = 0;

  // Shows that progress, of which the room keeps its own copy, cut down to what fits its models.
  void RefreshData(MainContentBuild& newManager, RoomData newData);
  const RoomData& Data() const { return data; }
  bool IsCompletedAll() const { return data.completed; }
  // In building order.
  const std::vector<Handle<RoomModelView>>& Models() const { return models; }
  // -1 when none is left to build.
  int CurrentModel() const { return currentModel; }
  const Sprite& BackgroundImg() const { return background; }
  // The pieces that the player owns.
  int Puzzle() const;
  // Nothing: the room's progress is saved with the player's profile, which the manager saves.
  void SaveProgress() {}
  // At least 1.
  int GetRequire(const std::string& name, int index) const;
  // The part of all its pieces that is placed, from 0 to 1.
  float BuiltShare() const;

  // Places piece after piece until `StopBuild`, the last piece or the room's end. `OnBuildOnce` pays for
  // each.
  void Build(ModelCallback OnBuildOnce, ModelCallback OnUnlockedModel, RoomCallback OnCompleteAll);
  // The running step still ends.
  void StopBuild() { loopBuild = false; }

  // Puts the manager's dialog on the current model, as high as it is built.
  void UpdateDialog(int current, int total);

 private:
  int RequiredFor(int index) const { return GetRequire(models[index]->Name(), index); }
  void FitDataToModels();
  // False when every model is finished.
  bool BeginNextModel();
  void BuildStep();
  void EndStep();
  void FinishModel(RoomModelView& model);

  Handle<MainContentBuild> manager;
  RoomData data;
  int currentModel = -1;
  bool loopBuild = false;
  bool isBuildInProgress = false;
  ModelCallback onBuildOnce;
  ModelCallback onUnlockedModel;
  RoomCallback onCompleteAll;
};

}  // namespace pinfall
