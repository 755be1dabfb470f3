/*
 * Holds what the app is and what it asks of its host in one state for the run. The flags and the
 * frame rate are atomic, so threads may change them at any time, while `info` is plain data that
 * has to be complete before other threads read it.
 */
#include "engine/core/application.h"

#include "engine/core/per_run.h"

namespace pinfall {
namespace {

struct ApplicationState {
  ApplicationInfo info;
  std::atomic<bool> online = true;
  std::atomic<bool> quitRequested = false;
  std::atomic<int> targetFrameRate = 60;
};
PerRun<ApplicationState> state;

}  // namespace

const std::string& Application::Name() { return state->info.name; }
const std::string& Application::Identifier() { return state->info.identifier; }
const std::string& Application::Version() { return state->info.version; }
const Path& Application::DataFolder() { return state->info.dataFolder; }
bool Application::IsOnline() { return state->online; }
void Application::SetOnline(bool online) { state->online = online; }
int Application::TargetFrameRate() { return state->targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { state->targetFrameRate = framesPerSecond; }
void Application::Quit() { state->quitRequested = true; }
bool Application::IsQuitRequested() { return state->quitRequested; }
// The getters hand out references into `info`, so replacing it later would change the text under
// their holders.
void Application::Describe(ApplicationInfo info) { state->info = std::move(info); }

}  // namespace pinfall
