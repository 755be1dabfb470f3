/*
 * Times the mascot's wave and pops up the speech bubble by firing animator triggers; the motions
 * themselves are clips from the layout code. A bubble that is not an NPC's also makes the mascot
 * wave, which restarts the timer in `WaveHand`.
 */
#include "screens/home/room_mascot.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"

namespace pinfall {

void RoomMascot::Update() {
  counterTime += Time::Delta();
  if (counterTime >= interval) WaveHand();
}

void RoomMascot::WaveHand() {
  counterTime = 0;
  animator->SetTrigger(Hand);
}

void RoomMascotBubbleChat::DisplayBubbleChat() {
  // Back to idle, so a bubble still on screen starts over.
  if (animator->CurrentState() != kIdleState) animator->Play(kIdleState);
  emojiImage->sprite = GetRandomEmojiSprite();
  animator->SetTrigger(Display);
  if (isNPC) return;
  if (auto* mascot = Scenes::Find<RoomMascot>()) mascot->WaveHand();
}

void RoomMascotBubbleChat::Say(std::string line) {
  words->text = std::move(line);
  DisplayBubbleChat();
}

Sprite RoomMascotBubbleChat::GetRandomEmojiSprite() const {
  if (emojiSprites.empty()) return {};
  return emojiSprites[Random::Effects().Range(0, static_cast<int>(emojiSprites.size()))];
}

}  // namespace pinfall
