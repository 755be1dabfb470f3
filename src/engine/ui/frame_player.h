#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace pinfall {

// A short film.
struct FrameClip {
  std::vector<Sprite> frames;
  float framesPerSecond = 8;

  explicit operator bool() const { return !frames.empty(); }
};

// Loops a clip in an image, in real time.
class FramePlayer : public Component {
 public:
  FrameClip clip;
  Handle<Image> screen;

  // From the first frame.
  void Play();
  void Stop() { playing = false; }
  bool IsPlaying() const { return playing; }

 private:
  void Update() override;

  bool playing = false;
  double startTime = 0;
};

}  // namespace pinfall
