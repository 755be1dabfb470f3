#pragma once

#include <functional>

namespace pinfall::sdk {

// The posts that leave as the game stops, when no further frame may come to pump an action.
class StopThreads {
 public:
  // Starts the work on another thread at once. Its failure is swallowed.
  static void Start(std::function<void()> work);
  // Gives the work under way 2 s of wall time. After that the engine aborts its requests and joins it.
  static void AwaitAtQuit();
};

}  // namespace pinfall::sdk
