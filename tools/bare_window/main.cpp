// A window with nothing in it, opened as the game's own window opens (src/engine/render/window.cpp): the same
// drivers, size and renderer, one frame presented. What it costs is the floor that the game's start-up is
// measured against.
#include <algorithm>
#include <iostream>

#include <SDL.h>

#include "figures/figures.h"

namespace {

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
constexpr float kShareOfDisplay = 0.9f;

SDL_Point Size() {
  float height = kCanvasHeight / 2;
  if (SDL_Rect display{}; SDL_GetDisplayUsableBounds(0, &display) == 0) {
    height = kCanvasHeight * kShareOfDisplay * std::min(display.w / kCanvasWidth, display.h / kCanvasHeight);
  }
  const int multiple = static_cast<int>(height / 16);
  return {9 * multiple, 16 * multiple};
}

int Fail(const char* what) {
  std::cerr << what << ": " << SDL_GetError() << '\n';
  return 1;
}

}  // namespace

int main() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("there is no display to open a window on");

  const auto [width, height] = Size();
  SDL_Window* window =
      SDL_CreateWindow("Pinfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return Fail("can't open a window");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return Fail("can't draw in the window");

  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_ShowWindow(window);
  SDL_RenderPresent(renderer);
  std::cout << pinfall::ProcessFigures::Now().Line("first_frame_ms") << '\n';

  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
