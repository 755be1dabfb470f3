#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "support/engine_test.h"

namespace pinfall {

// Records what the assets announce, as a component would.
template <class T>
struct Heard : Tracked {
  std::vector<T> values;
  int actions = 0;

  void OnChange(const T& value) { values.push_back(value); }
  void OnAction() { ++actions; }
};

// An engine for the assets' handles and the log, which starts empty.
class ValueAssetsTest : public EngineTest {
 protected:
  ValueAssetsTest() { Log::ClearHistory(); }

  // Whether a warning or error contains the text, forgetting the log so far.
  static bool Logged(std::string_view text) {
    const bool found = WasLogged(text);
    Log::ClearHistory();
    return found;
  }
};

}  // namespace pinfall
