#include "engine/render/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <malloc.h>

#include "engine/core/input.h"
#include "engine/render/backend/window_state.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/fog.h"
#include "engine/render/painter.h"

namespace pinfall {
namespace {

using detail::Bitmap;
using detail::Owned;

constexpr float kShareOfDisplay = 0.9f;
constexpr int kSmallestSide = 160;
constexpr float kIconDensity = 0.5f;
constexpr int kLargeBlockBytes = 1 << 20;

// The system's OpenGL leaks and races in ways that a sanitizer would blame on the game.
constexpr bool kAvoidOpenGl = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

Owned<SDL_Surface> AsSurface(Bitmap& bitmap) {
  return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

SDL_Point SizeFor(const WindowOptions& options) {
  if (options.width > 0 && options.height > 0) return {options.width, options.height};
  Vec2 size = kCanvasSize / 2;
  if (SDL_Rect display{}; !options.offscreen && SDL_GetDisplayUsableBounds(0, &display) == 0) {
    size = kCanvasSize * (kShareOfDisplay * std::min(display.w / kCanvasSize.x, display.h / kCanvasSize.y));
  }
  // A whole multiple of 9 x 16 leaves no sliver of margin.
  const int multiple = static_cast<int>(size.y / 16);
  return {9 * multiple, 16 * multiple};
}

Owned<SDL_Window> OpenWindow(const WindowOptions& options) {
  const auto [width, height] = SizeFor(options);
  // Hidden until it has its renderer, which may have to make it anew.
  Owned<SDL_Window> window(
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) Fail("can't open a window");
  return window;
}

Owned<SDL_Renderer> CreateRenderer(SDL_Window& window, bool offscreen) {
  // A renderer that is named in the environment would otherwise go without batching.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  Owned<SDL_Renderer> renderer;
  if (!kAvoidOpenGl)
    renderer.reset(SDL_CreateRenderer(&window, -1, offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) Fail("can't draw in the window");
  return renderer;
}

}  // namespace

Window::State::Video::Video(bool offscreen) {
  // Naming the drivers keeps the library from settling for one that shows nothing. The user's own choice, in
  // the environment, still wins.
  const char* const displays = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : displays,
                          offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
  // Nobody reads an offscreen window's events, so a signal must keep its usual effect.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

Window::State::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::State::State(const WindowOptions& options)
    : offscreen(options.offscreen),
      video(offscreen),
      window(OpenWindow(options)),
      renderer(CreateRenderer(*window, offscreen)),
      device(*renderer) {
  // Otherwise every thread that has rasterised a large picture keeps that memory for good.
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes);
  if (!offscreen) SDL_SetWindowMinimumSize(window.get(), kSmallestSide, kSmallestSide);
}

void Window::State::SetIcon() {
  Bitmap icon = detail::Picture::Of(Sprite("ui/app_icon"))->Rasterise(kIconDensity);
  SDL_SetWindowIcon(window.get(), AsSurface(icon).get());
}

Rect Window::State::Viewport() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer.get(), &width, &height);
  const Vec2 fitted = kCanvasSize * std::min(width / kCanvasSize.x, height / kCanvasSize.y);
  const Vec2 size{std::max(std::round(fitted.x), 1.0f), std::max(std::round(fitted.y), 1.0f)};
  const Vec2 corner{std::floor((width - size.x) / 2), std::floor((height - size.y) / 2)};
  return {corner, corner + size};
}

void Window::State::Render(bool perfect) {
  const Rect viewport = Viewport();
  const Fog& fog = Fog::Current();
  const Color background = Camera::Main() ? Camera::Main()->background : Camera::kDefaultBackground;
  device.BeginFrame(viewport, fog.enabled ? fog.color.WithAlpha(1) : background, perfect);
  Painter painter(device, Camera::View(), viewport);
  DrawScenes(painter);
  device.EndFrame();
}

Window::Window(const WindowOptions& options) : state(std::make_unique<State>(options)) {}

Window::~Window() = default;

void Window::Draw() {
  state->Render(false);
  if (state->offscreen) {
    // With nothing to show it on, only reading from a frame makes the renderer finish it.
    const SDL_Rect corner{0, 0, 1, 1};
    detail::Pixel pixel;
    SDL_RenderReadPixels(state->renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  } else if (!std::exchange(state->shown, true)) {
    SDL_ShowWindow(state->window.get());
  }
  SDL_RenderPresent(state->renderer.get());
}

void Window::SaveScreenshot(const Path& file) {
  state->Render(true);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(state->renderer.get(), &width, &height);
  const Owned<SDL_Surface> shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
  if (!shot ||
      SDL_RenderReadPixels(state->renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                           shot->pitch) != 0 ||
      IMG_SavePNG(shot.get(), file.c_str()) != 0) {
    Fail(fmt::format("can't write {}", file.string()));
  }
}

}  // namespace pinfall
