/*
 * Keeps the game going while its window is open. A turn of the loop hands the waiting system
 * events to the input, the engine or the quit request, carries out what was asked of the display,
 * steps the engine, which is given a callback to draw with, and sleeps until the next frame is
 * due. While the engine is paused, the loop blocks on the event queue instead and steps after that
 * wait, so time keeps being counted.
 */
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/engine.h"
#include "engine/render/backend/window_state.h"
#include "engine/render/display.h"

namespace pinfall {
namespace {

// Goes on counting while the machine sleeps, as real time must.
struct Clock {
  using Seconds = std::chrono::duration<double>;

  static Seconds Now() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
  }
};

constexpr int kFallbackFrameRate = 60;
// A signal that lands on another thread doesn't end a wait for events, so the wait ends by itself.
constexpr int kLongestPausedWaitMs = 500;

// A target rate of zero or less falls back to 60, which makes a frame about 16.7 ms. The rate is
// read at each call, so a change of it counts from the next frame.
Clock::Seconds FrameLength() {
  const int rate = Application::TargetFrameRate();
  return Clock::Seconds(1.0 / (rate > 0 ? rate : kFallbackFrameRate));
}

void FeedKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  if (key == SDLK_BACKSPACE) Input::FeedKey(KeyCode::Backspace);
  // Backspace is fed above this test, so holding it down repeats it; the keys below count once per
  // press.
  if (event.repeat) return;
  if (key == SDLK_ESCAPE) Input::FeedKey(KeyCode::Escape);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::FeedKey(KeyCode::Enter);
}

void HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return engine.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return engine.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return engine.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return engine.SetFocused(false);
    default:
      return;
  }
}

void SyncDisplay(SDL_Window* window, SDL_Renderer* renderer) {
  Display& display = Display::Current();
  // The exchange empties the request as it reads it, so it is carried out once and not on every
  // frame. The mode is set first because full screen then uses it.
  if (const auto wanted = std::exchange(display.wantedFullScreen, std::nullopt)) {
    const SDL_DisplayMode mode{.w = wanted->width, .h = wanted->height};
    SDL_SetWindowDisplayMode(window, &mode);
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
  }
  if (const auto wanted = std::exchange(display.wantedVerticalSync, std::nullopt))
    SDL_RenderSetVSync(renderer, *wanted);
  SDL_GetRendererOutputSize(renderer, &display.size.width, &display.size.height);
  float diagonal = 0;
  const bool knowsDensity =
      SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &diagonal, nullptr, nullptr) == 0;
  // Zero stands for a density that the system can't tell.
  display.dotsPerInch = knowsDensity ? diagonal : 0;
}

}  // namespace

// Mouse positions come in window units, which can be larger than pixels on a dense display. In a
// window 500 units and 1000 pixels wide, x = 10 becomes (10 + 0.5) * 2 = 21 pixels, the middle of
// that unit. Measured from the viewport's corner and scaled to the canvas, a point in the margins
// comes out beyond the canvas's edges.
Vec2 Window::State::ToScreenPoint(int x, int y) const {
  int units = 0, pixels = 0;
  SDL_GetWindowSize(window.get(), &units, nullptr);
  SDL_GetRendererOutputSize(renderer.get(), &pixels, nullptr);
  const Vec2 pixel = Vec2{x + 0.5f, y + 0.5f} * (static_cast<float>(pixels) / std::max(units, 1));
  const Rect viewport = Viewport();
  return (pixel - viewport.min) * (kCanvasSize.y / viewport.Size().y);
}

void Window::State::HandleEvent(const SDL_Event& event, Engine& engine) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Quit();
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window, engine);
    case SDL_MOUSEBUTTONDOWN: {
      // What lies out in the margins is not drawn, so it can't be pressed.
      const Vec2 point = ToScreenPoint(event.button.x, event.button.y);
      if (event.button.button != SDL_BUTTON_LEFT || !Rect{{}, kCanvasSize}.Contains(point)) return;
      pointerIsDown = true;
      return Input::FeedPointerDown(point);
    }
    case SDL_MOUSEBUTTONUP:
      // A press that was refused in the margins has no release to report, while one that was
      // accepted is released wherever the pointer is by then.
      if (event.button.button == SDL_BUTTON_LEFT && std::exchange(pointerIsDown, false))
        Input::FeedPointerUp();
      return;
    case SDL_MOUSEMOTION:
      return Input::FeedPointerMove(ToScreenPoint(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return Input::FeedWheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
      return FeedKey(event.key);
    case SDL_TEXTINPUT:
      return Input::FeedText(event.text.text);
    default:
      return;
  }
}

void Window::Run(Engine& engine, const std::function<void()>& afterFirstFrame) {
  // Set back by one frame, so the first step is told of about a frame's time rather than none.
  Clock::Seconds lastStep = Clock::Now() - FrameLength();
  Clock::Seconds due = Clock::Now();
  bool isFirst = true;
  const auto step = [&] {
    const Clock::Seconds now = Clock::Now();
    engine.Step((now - std::exchange(lastStep, now)).count(), [this] { Draw(); });
    if (!std::exchange(isFirst, false)) return;
    // The icon, too, can wait until the first frame is on the screen.
    state->SetIcon();
    if (afterFirstFrame) afterFirstFrame();
  };

  while (!Application::IsQuitRequested()) {
    if (engine.IsPaused()) {
      // Given no place to put it, the call leaves the event in the queue for the loop below.
      SDL_WaitEventTimeout(nullptr, kLongestPausedWaitMs);
      // The time away has passed before anyone hears that the app is back.
      step();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) state->HandleEvent(event, engine);
    // The events just handled may have paused or ended the game, so this is asked again before
    // drawing.
    if (engine.IsPaused() || Application::IsQuitRequested()) continue;

    SyncDisplay(state->window.get(), state->renderer.get());
    step();
    // A late frame is not made up for by hurrying the next ones.
    due = std::max(due + FrameLength(), Clock::Now());
    // At 60 frames a second, a turn that took 5 ms sleeps for about 11.7 ms. After one that took
    // 30 ms, the due time is already now and the sleep ends at once.
    std::this_thread::sleep_for(due - Clock::Now());
  }
}

}  // namespace pinfall
