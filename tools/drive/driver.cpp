/*
 * Plays the game through its input layer, one fixed step at a time. Each pointer or key call feeds
 * its event and then runs a step, so the game has handled it when the call returns. SetPaused,
 * SetOnline and Screenshot run no step.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "engine/routines/thread_pool.h"

namespace pinfall {
namespace {

constexpr std::chrono::seconds kPatiencePerTask{2};

// Fills in what a repeatable run needs: seed 0 if none was given, and the current time in whole
// seconds if no start was set.
DriverOptions Stepped(DriverOptions options) {
  options.seed = options.seed.value_or(0);
  if (!options.now) options.now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  return options;
}

}  // namespace

// The parameter hides the member, so this-> is needed to give the app the completed options. It
// also relies on options being declared before app.
Driver::Driver(const DriverOptions& options) : options(Stepped(options)), app(this->options) { Step(); }

Driver::~Driver() = default;

void Driver::Step(int steps) {
  for (int i = 0; i < steps; ++i) {
    ThreadPool::Settle(kPatiencePerTask);
    app.engine.Step(1.0 / kStepsPerSecond);
  }
}

// Rounds to the nearest step: 0.5 s is 30 steps, 0.01 s is one and 0.008 s is none.
void Driver::Wait(double seconds) { Step(static_cast<int>(std::lround(seconds * kStepsPerSecond))); }

void Driver::Tap(Vec2 worldPoint) {
  PointerDown(Camera::WorldToScreen(worldPoint));
  PointerUp();
}

void Driver::Click(std::string_view name) {
  const auto control = FindControl(name);
  if (!control) throw std::runtime_error(fmt::format("no control '{}' can be hit now", name));
  PointerDown({static_cast<float>(control->x), static_cast<float>(control->y)});
  PointerUp();
}

// No finger reaches an app in the background.
void Driver::PointerDown(Vec2 screenPoint) {
  if (!app.engine.IsPaused()) Input::FeedPointerDown(screenPoint);
  Step();
}

void Driver::PointerMove(Vec2 screenPoint) {
  Input::FeedPointerMove(screenPoint);
  Step();
}

void Driver::PointerUp() {
  // A press during a pause was never fed, so there may be nothing to release. A pointer already
  // down can still be lifted while paused.
  if (Input::PointerIsDown()) Input::FeedPointerUp();
  Step();
}

void Driver::Type(std::string text) {
  if (!app.engine.IsPaused()) Input::FeedText(std::move(text));
  Step();
}

void Driver::Press(KeyCode key) {
  if (!app.engine.IsPaused()) Input::FeedKey(key);
  Step();
}

void Driver::SetPaused(bool paused) {
  app.engine.SetFocused(!paused);
  app.engine.SetPaused(paused);
}

void Driver::SetOnline(bool online) { Application::SetOnline(online); }

void Driver::Screenshot(const Path& file) {
  if (!window) {
    window = std::make_unique<Window>(
        WindowOptions{.width = options.width, .height = options.height, .offscreen = true});
  }
  window->SaveScreenshot(file);
}

}  // namespace pinfall
