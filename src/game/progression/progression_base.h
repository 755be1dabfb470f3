#pragma once

#include <memory>

#include "engine/core/event.h"
#include "framework/utils/singleton.h"
#include "game/progression/progression_config_base.h"

namespace pinfall {

// Runs a ladder of steps: points complete the current step, whose rewards are recorded for the player to
// collect, and the surplus goes to the next. After the last step it takes no more. A service says where the
// state is saved and what collecting grants; its source file instantiates `progression_base_impl.h`.
template <class Service, class Table, class Step, class StepReward>
class ProgressionBase : public SingletonMono<Service> {
 public:
  // After each accepted addition, a carried surplus included.
  Event<> OnProgressionChanged;
  // Never null.
  std::shared_ptr<Table> config = std::make_shared<Table>();

  Table& Config() const { return *config; }
  bool IsFinish() const { return isFinish; }
  // The last addition that was not a carried surplus.
  int RecentCollected() const { return recentCollected; }
  int MaxLevel() const;
  // The points that all steps up to and including that level require.
  int GetTotalRequireAt(int level) const;
  // The table's step on which the player stands; null when there is none.
  const Step* GetCurrentProgress();

  virtual void Init(bool catchUp);
  // Answers with the points accepted. `remain` marks the ladder's own carrying of a surplus.
  virtual int AddProgress(int value, bool remain = false);
  // Null when there is none.
  virtual ProgressionSavedData* GetProgressionSavedData() = 0;
  virtual void Collect(const RewardData& reward) = 0;
  virtual void CollectAtLevel(int level) = 0;

 protected:
  virtual void Save(const ProgressionSavedData& data) = 0;
  virtual void Save(const ProgressionData& step);
  virtual RewardData CreateRewardData(int level, const StepReward& reward);
  virtual void ProcessReward(int level, const StepReward& reward);
  // Moves on while the saved step is complete.
  virtual void Refresh();
  virtual void CreateNewProgressionData(const Step& step);

  void SetupProgress(int nextIndex);
  // Copies an edit of the table into the saved step. Its points stay.
  void CheckCurrentProgressionWithConfig();
  // Records the rewards of all steps below the current one.
  void RecheckOldLevel();

 private:
  void RecordRewards(int level);

  bool isFinish = false;
  bool isCatchUp = false;
  // 0 until `Init`.
  int currentLevel = 0;
  int recentCollected = 0;
};

}  // namespace pinfall
