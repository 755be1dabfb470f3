#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pinfall {

// Waves now and then.
class RoomMascot : public Component {
 public:
  static constexpr char Hand[] = "waveHand";

  Handle<Animator> animator;
  // Seconds between two waves.
  float interval = 15;

  void WaveHand();

 private:
  void Update() override;

  float counterTime = 0;
};

// A speech bubble that pops up with a random emoji, and goes again.
class RoomMascotBubbleChat : public Component {
 public:
  static constexpr char Display[] = "display";
  static constexpr char kIdleState[] = "Idle";

  // Someone else speaks, so the mascot does not wave.
  bool isNPC = false;
  Handle<Animator> animator;
  Handle<Image> emojiImage;
  std::vector<Sprite> emojiSprites;
  Handle<Text> words;

  void DisplayBubbleChat();
  // The same with new words.
  void Say(std::string line);
  Sprite GetRandomEmojiSprite() const;
};

// The robot, about 220 x 325 on a canvas, with its root between its feet. It breathes, blinks, waves and
// wears the equipped hat. The root has the `RoomMascot`, the `Character` and the `PlayerCharacter`.
Template MascotTemplate();
RoomMascot& AddMascot(SceneObject& parent, Vec2 feet, float scale = 1);
// Its tail points at `tip`, and it opens up and to the right.
RoomMascotBubbleChat& AddBubbleChat(SceneObject& parent, Vec2 tip);

}  // namespace pinfall
