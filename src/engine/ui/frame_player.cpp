/*
 * Picks the frame from the real time since `Play`, so a slow update skips pictures and does not
 * slow the film.
 */
#include "engine/ui/frame_player.h"

#include "engine/core/time.h"

namespace pinfall {

void FramePlayer::Play() {
  playing = true;
  startTime = Time::RealNow();
  Update();
}

void FramePlayer::Update() {
  if (!playing || !clip || !screen) return;
  const auto passed = static_cast<std::size_t>((Time::RealNow() - startTime) * clip.framesPerSecond);
  // With 5 frames at 8 a second, 1.5 seconds give 12, and so frame 2.
  screen->sprite = clip.frames[passed % clip.frames.size()];
}

}  // namespace pinfall
