/*
 * Queues what the host feeds and hands it to the game one frame at a time. Feeding adds to the
 * last queued entry until that holds a press, a release or a key; then a new entry is begun.
 * `BeginFrame` takes one entry off the queue, and the getters read it together with the lasting
 * position and pressed state.
 */
#include "engine/core/input.h"

#include <deque>
#include <optional>

#include "engine/core/per_run.h"

namespace pinfall {
namespace {

// What happened in one frame.
struct Changes {
  std::optional<Vec2> movedTo;
  bool pressed = false;
  bool released = false;
  float wheel = 0;
  std::optional<KeyCode> key;
  std::string text;

  bool EndsFrame() const { return pressed || released || key; }
};

struct InputState {
  std::deque<Changes> queued;
  Changes current;
  Vec2 position;
  bool isDown = false;
};
PerRun<InputState> state;

Changes& OpenChanges() {
  // A press and a release fed together land in two entries, so the game sees them in successive
  // frames.
  if (state->queued.empty() || state->queued.back().EndsFrame()) state->queued.emplace_back();
  return state->queued.back();
}

}  // namespace

bool Input::PointerWentDown() { return state->current.pressed; }
bool Input::PointerIsDown() { return state->isDown; }
bool Input::PointerWentUp() { return state->current.released; }
Vec2 Input::PointerPosition() { return state->position; }
int Input::TouchCount() { return state->isDown ? 1 : 0; }
Vec2 Input::TouchPosition(int /*index*/) { return state->position; }
float Input::Wheel() { return state->current.wheel; }
bool Input::KeyWentDown(KeyCode key) { return state->current.key == key; }
const std::string& Input::TypedText() { return state->current.text; }

void Input::FeedPointerDown(Vec2 screenPoint) {
  // A move doesn't close an entry, so the press lands in the same one and is seen at its own
  // point.
  FeedPointerMove(screenPoint);
  OpenChanges().pressed = true;
}

void Input::FeedPointerMove(Vec2 screenPoint) { OpenChanges().movedTo = screenPoint; }
void Input::FeedPointerUp() { OpenChanges().released = true; }
void Input::FeedWheel(float notches) { OpenChanges().wheel += notches; }
void Input::FeedKey(KeyCode key) { OpenChanges().key = key; }
void Input::FeedText(std::string text) { OpenChanges().text += text; }

void Input::BeginFrame() {
  // Cleared even when nothing is queued, so a press or typed text lasts one frame; position and
  // pressed state carry over.
  Changes& current = state->current = {};
  if (state->queued.empty()) return;
  current = std::move(state->queued.front());
  state->queued.pop_front();

  // Compared with the state before this frame: a second press while down, or a release while up,
  // is dropped.
  current.pressed &= !state->isDown;
  current.released &= state->isDown;
  state->isDown = (state->isDown || current.pressed) && !current.released;
  state->position = current.movedTo.value_or(state->position);
}

}  // namespace pinfall
