/*
 * Gives SDL's C handles one owning pointer type, whose overloads pick the matching release call,
 * and reads surface rows as typed pixels.
 */
#pragma once

#include <memory>

#include <SDL_render.h>

namespace pinfall::detail {

struct SdlDeleter {
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

template <class T>
const T* RowOf(const SDL_Surface& surface, int y) {
  // The pitch counts bytes and may exceed the width of the pixels, so it is applied before the
  // cast.
  return reinterpret_cast<const T*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
}

}  // namespace pinfall::detail
