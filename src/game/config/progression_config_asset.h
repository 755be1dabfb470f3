#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/record.h"

namespace pinfall {

// A milestone of the level road: winning the second stage of level `clear` pays `ticked` tickets.
struct ProgressionConfig {
  std::string id;
  int start = 0;
  int clear = 0;
  int ticked = 0;
  PINFALL_FIELDS(id, start, clear, ticked)
};

class ProgressionConfigAsset {
 public:
  using ProgressionConfig = pinfall::ProgressionConfig;

  std::vector<ProgressionConfig> progressions;
  PINFALL_FIELDS(progressions)

  // This run's copy of `config/milestones.json`.
  static std::shared_ptr<ProgressionConfigAsset> Load();

  // The first milestone whose range holds the level number, or null.
  const ProgressionConfig* GetProgressionAt(int level) const;
  // Whether a milestone ends on that level.
  bool HasReward(int level) const;
  // A place for designers to import milestones from; the packaged file needs no import.
  void ReadProgression() {}
};

}  // namespace pinfall
