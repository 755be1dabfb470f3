/*
 * Builds the mascot and its speech bubble from parts and animates them with functions that compute
 * a pose from the clip's seconds. `Rig` holds handles to the moving parts, and the clips keep
 * copies of it. The mascot loops through its idle clip until the trigger starts the wave, which
 * leads back to idle. Poses keep no state between frames, so a part moved by one must also be set
 * by the other, or it would stay where it was.
 */
#include "engine/tween/ease.h"
#include "screens/home/room_mascot.h"
#include "screens/kit/kit.h"
#include "screens/skins/character.h"

namespace pinfall {
namespace {

// Each is measured from the parent's joint: seen from the root, the crown is at 144 + 124 = 268
// and the eyes are at 144 + 65 = 209.
constexpr Vec2 kNeck{0, 144};
constexpr Vec2 kCrown{0, 124};
constexpr Vec2 kEyeLine{0, 65};

constexpr float kIdleSeconds = 4.8f;
constexpr float kBlinkAt = 3.1f;
constexpr float kBlinkSeconds = 0.12f;
constexpr float kWaveSeconds = 1.8f;
constexpr float kArmRaiseSeconds = 0.25f;

constexpr float kChatSeconds = 2.8f;
constexpr float kChatPopSeconds = 0.25f;

// The values are indices into the looks, so they must keep the order of the `AddLook` calls in
// `BuildMascot`.
enum class Eyes { Open, Closed, Happy };

// The parts that move.
struct Rig {
  Handle<SceneObject> body, head, antenna, leftArm, rightArm;
  Handle<VisualStateSwitcher> eyes;

  void Look(Eyes look) const {
    // Poses call this again and again, so the state is set just when it changes.
    if (eyes->State() != static_cast<int>(look)) eyes->SetState(static_cast<int>(look));
  }

  void PoseIdle(float seconds) const {
    // One full circle per clip. The sines below run at 1, 2 and 3 times this angle; whole
    // multiples end where they began, so the loop has no jump.
    const float turn = 2 * kPi * seconds / kIdleSeconds;
    const float breath = std::sin(2 * turn);
    body->SetLocalPosition({});
    head->SetLocalPosition(kNeck + Vec2{0, 3 * breath});
    head->SetLocalAngle(2.5f * std::sin(turn));
    antenna->SetLocalAngle(7 * std::sin(3 * turn));
    leftArm->SetLocalAngle(-4 * breath);
    rightArm->SetLocalAngle(4 * breath);
    // One blink per loop, between 3.1 and 3.22 seconds.
    Look(seconds > kBlinkAt && seconds < kBlinkAt + kBlinkSeconds ? Eyes::Closed : Eyes::Open);
  }

  void PoseWave(float seconds) const {
    // Climbs from 0 to 1 in the first 0.25 seconds, stays there, and falls back in the last 0.25.
    // At 0.125 and at 1.675 seconds it is 0.5. The angles below are multiplied by it, so the wave
    // begins and ends with them at zero.
    const float raised =
        Eased(Ease::InOutSine, Clamp01(std::min(seconds, kWaveSeconds - seconds) / kArmRaiseSeconds));
    const float swing = std::sin(14 * seconds);
    // A single hop within the first 1.5 * 0.25 = 0.375 seconds, highest halfway. After that the
    // clamp holds the sine at pi, which is practically zero.
    const float hop = std::sin(kPi * Clamp01(seconds / (1.5f * kArmRaiseSeconds)));
    body->SetLocalPosition({0, 22 * hop});
    head->SetLocalPosition(kNeck);
    head->SetLocalAngle(7 * raised);
    antenna->SetLocalAngle(-12 * swing * raised);
    leftArm->SetLocalAngle(-14 * raised);
    // Once raised, the arm swings between 70 and 110 degrees.
    rightArm->SetLocalAngle((90 + 20 * swing) * raised);
    Look(Eyes::Happy);
  }
};

// The part's pivot goes on `joint`, which is measured from the parent's.
SceneObject& AddPart(SceneObject& parent, const std::string& name, Vec2 joint) {
  const Sprite picture("mascot/" + name);
  SceneObject& part = AddRect(parent, name, {joint});
  AddImage(part, "Picture", picture, {.pivot = picture.Pivot()});
  return part;
}

void BuildMascot(SceneObject& root) {
  SetRect(root, {});
  // Hangs from the root and not from the body, so it stays on the ground during the hop.
  AddPart(root, "shadow", {});
  Rig rig{.body = AddPart(root, "body", {})};
  rig.head = AddPart(*rig.body, "head", kNeck);
  rig.antenna = AddPart(*rig.head, "antenna", kCrown);
  // Moves the antenna before the head's own picture, which `AddPart` has already added.
  rig.antenna->SetSiblingIndex(0);
  rig.eyes = rig.head->Add<VisualStateSwitcher>();
  for (const char* look : {"eyes_open", "eyes_closed", "eyes_happy"})
    rig.eyes->AddLook(look, {AddPart(*rig.head, look, kEyeLine)});
  rig.leftArm = AddPart(*rig.body, "arm_left", {-58, 118});
  rig.rightArm = AddPart(*rig.body, "arm_right", {58, 118});

  Character& character = root.Add<Character>();
  // A child of the head, so a hat follows its tilt and bobbing.
  character.hatParent = AddRect(*rig.head, "Hat", {kCrown});
  character.bareHead = rig.antenna;
  root.Add<PlayerCharacter>().character = character;

  Animator& animator = root.Add<Animator>();
  animator.defaultState = "Idle";
  animator.AddClip("Idle", {.length = kIdleSeconds,
                            .pose = [rig](SceneObject&, float seconds) { rig.PoseIdle(seconds); },
                            .loop = true});
  animator.AddClip("Wave", {.length = kWaveSeconds,
                            .pose = [rig](SceneObject&, float seconds) { rig.PoseWave(seconds); },
                            .next = "Idle"});
  animator.AddTrigger(RoomMascot::Hand, "Wave");
  root.Add<RoomMascot>().animator = animator;
}

void PoseChat(SceneObject& chat, float seconds) {
  // The idle clip hides the bubble, so this pose has to show it again.
  chat.Child(0).SetActive(true);
  // Scales up in the first 0.25 seconds, overshooting a little, and runs the same curve backwards
  // in the last 0.25.
  chat.SetLocalScale(
      Eased(Ease::OutBack, Clamp01(std::min(seconds, kChatSeconds - seconds) / kChatPopSeconds)));
}

}  // namespace

Template MascotTemplate() { return {"Mascot", BuildMascot}; }

RoomMascot& AddMascot(SceneObject& parent, Vec2 feet, float scale) {
  SceneObject& mascot = Instantiate(MascotTemplate(), &parent);
  mascot.SetLocalPosition(feet);
  mascot.SetLocalScale(scale);
  return mascot.Require<RoomMascot>();
}

RoomMascotBubbleChat& AddBubbleChat(SceneObject& parent, Vec2 tip) {
  SceneObject& root = AddRect(parent, "BubbleChat", {tip});
  // The root sits on the tail's tip and the bubble is offset from it, so scaling the root makes
  // the bubble grow out of the tip. It must stay the root's first child, because both poses reach
  // it as `Child(0)`.
  SceneObject& bubble = AddSpeechBubble(root, "Bubble", "", {{80, 112}, {440, 170}}, -80).object;

  auto& chat = root.Add<RoomMascotBubbleChat>();
  chat.emojiImage = AddIcon(bubble, "Emoji", "", {-146, 6}, 88);
  for (const char* emoji : {"emoji/smile", "emoji/love", "emoji/wink", "emoji/wow"})
    chat.emojiSprites.emplace_back(emoji);
  chat.words = AddText(bubble, "Words", "", BodyText(38), {{48, 6}, {290, 116}});

  Animator& animator = root.Add<Animator>();
  animator.defaultState = RoomMascotBubbleChat::kIdleState;
  animator.AddClip(RoomMascotBubbleChat::kIdleState,
                   {.pose = [](SceneObject& object, float) { object.Child(0).SetActive(false); }});
  animator.AddClip("Display",
                   {.length = kChatSeconds, .pose = PoseChat, .next = RoomMascotBubbleChat::kIdleState});
  animator.AddTrigger(RoomMascotBubbleChat::Display, "Display");
  chat.animator = animator;
  return chat;
}

}  // namespace pinfall
