#pragma once

#include <SDL_events.h>

#include "engine/render/backend/device.h"
#include "engine/render/window.h"

namespace pinfall {

struct Window::State {
  // Keeps the video library running while it lives.
  struct Video {
    explicit Video(bool offscreen);
    ~Video();
  };

  explicit State(const WindowOptions& options);

  // Where the canvas lies, in pixels.
  Rect Viewport() const;
  void Render(bool perfect);
  void SetIcon();

  // From the units of mouse events.
  Vec2 ToScreenPoint(int x, int y) const;
  void HandleEvent(const SDL_Event& event, Engine& engine);

  const bool offscreen;
  Video video;
  detail::Owned<SDL_Window> window;
  detail::Owned<SDL_Renderer> renderer;
  detail::Device device;
  bool pointerIsDown = false;
  // The window stays hidden until its first frame is ready, so that it never shows empty.
  bool shown = false;
};

}  // namespace pinfall
