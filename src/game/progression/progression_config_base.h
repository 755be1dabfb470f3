#pragma once

#include "engine/core/log.h"
#include "engine/core/record_json.h"
#include "engine/render/clipboard.h"
#include "game/data/entries.h"
#include "game/progression/progression_data.h"

namespace pinfall {

// A ladder's steps. The step at position k, counted from 1, has level k. Look-ups give null when there is no
// such step; a download may replace the steps between two frames, so don't keep what they give.
template <std::derived_from<ProgressionStep> T>
class ProgressionConfigBase {
 public:
  std::vector<T> progressions;
  PINFALL_FIELDS(progressions)

  virtual ~ProgressionConfigBase() = default;

  int Count() const { return static_cast<int>(progressions.size()); }
  const T* GetProgressionByLevel(int level) const { return FindEntry(progressions, &T::level, level); }
  const T* GetProgressionByIndex(int index) const { return EntryAt(progressions, index); }
  // The first step with a reward of that value.
  const T* GetProgressionByUnlockId(std::string_view id) const {
    for (const T& step : progressions) {
      if (step.HasRewardValue(id)) return &step;
    }
    return nullptr;
  }
  bool IsInProgression(std::string_view id) const { return GetProgressionByUnlockId(id) != nullptr; }

  // For designers: puts the asset on the clipboard, and takes an array of steps from it.
  virtual std::string ToJson() const {
    const std::string text = pinfall::ToJson(*this).Dump();
    Clipboard::SetText(text);
    Log::Info("{}", text);
    return text;
  }
  virtual void FromClipboardJson() {
    try {
      progressions = FromJson<std::vector<T>>(Json::Parse(Clipboard::Text()));
      Log::Info("DONE! progressions: {}", Count());
    } catch (const JsonError& error) {
      Log::Error("{}", error.what());
    }
  }
  virtual void ValidateConfigs() {}
};

}  // namespace pinfall
