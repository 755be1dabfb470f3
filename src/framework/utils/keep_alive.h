#pragma once

#include <set>
#include <string>

#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"

namespace pinfall {

// Keeps a root object across scene loads. Of the objects with one name only the first that ever wakes stays;
// each `Kind` keeps its own list of names.
template <class Kind>
class KeepAlive : public Component {
 private:
  void Awake() override {
    if (cache->insert(Object().name).second) {
      Scenes::MakePersistent(Object());
    } else {
      DestroyNow(Object());
    }
  }

  static inline PerRun<std::set<std::string>> cache;
};

class DontDestroyOnLoad : public KeepAlive<DontDestroyOnLoad> {};
class GlobalData : public KeepAlive<GlobalData> {};

}  // namespace pinfall
