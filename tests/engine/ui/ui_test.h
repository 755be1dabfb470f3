#pragma once

#include <gmock/gmock.h>

#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace pinfall {

// An engine with one empty screen canvas.
class UiTest : public EngineTest {
 protected:
  // The screen point of a place on the canvas.
  static Vec2 At(float x, float y) { return {kCanvasSize.x / 2 + x, kCanvasSize.y / 2 - y}; }

  static std::vector<std::string> ControlNames() {
    std::vector<std::string> names;
    for (const ReachableControl& control : Ui::ReachableControls()) names.push_back(control.object->name);
    return names;
  }

  // Writes what it hears into `heard`.
  Button& AddSpy(SceneObject& parent, const std::string& name, const Place& place) {
    Button& button = AddButton(parent, name, "", place);
    button.onPointerDown.Add(&button, [=, this] { heard.push_back(name + " down"); });
    button.onPointerUp.Add(&button, [=, this] { heard.push_back(name + " up"); });
    button.onClick.Add(&button, [=, this] { heard.push_back(name + " click"); });
    return button;
  }

  // Presses, moves evenly, and stays down for `restFrames` before it lets go.
  void Swipe(Vec2 from, Vec2 to, int restFrames = 30) {
    constexpr int kFrames = 10;
    Input::FeedPointerDown(from);
    Step();
    for (int frame = 1; frame <= kFrames; ++frame) {
      Input::FeedPointerMove(Lerp(from, to, static_cast<float>(frame) / kFrames));
      Step();
    }
    Step(restFrames);
    Input::FeedPointerUp();
    Step();
  }

  SceneObject& root = AddCanvas(SceneObject::Create("Canvas")).Object();
  std::vector<std::string> heard;
};

}  // namespace pinfall
