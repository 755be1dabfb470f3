/*
 * Uses the host's clipboard while SDL's video subsystem is initialised, and a string of its own
 * otherwise.
 */
#include "engine/render/clipboard.h"

#include <memory>

#include <SDL.h>

#include "engine/core/per_run.h"

namespace pinfall {
namespace {

PerRun<std::string> windowlessText;

bool HasHostClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string Clipboard::Text() {
  if (!HasHostClipboard()) return *windowlessText;
  // SDL hands over a copy that the caller must release with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
  if (HasHostClipboard()) {
    SDL_SetClipboardText(text.c_str());
  } else {
    *windowlessText = text;
  }
}

}  // namespace pinfall
