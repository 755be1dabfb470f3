#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/image.h"

namespace pinfall {

// One piece of furniture: absent, under construction or finished. Counts are puzzle pieces, of at least one
// in total.
class RoomModelView : public Component {
 public:
  Handle<SceneObject> completedObj;
  // The mark that stands in its place while it is built: a ghost above, and the real thing below.
  Handle<UiRect> progressTf;
  Handle<Image> progress;
  Handle<Image> builtPart;
  // Makes the mascot talk about the finished model. May be empty.
  Handle<SceneObject> bubbleChatMascot;
  // The last piece has gone in.
  Event<> onBuilt;

  // The jolt of one piece, which also sets the pace of building.
  Vec2 punch{-0.07f, -0.07f};
  float duration = 0.1f;
  int vibrato = 10;
  float elas = 1;

  const std::string& Name() const { return Object().name; }

  void SetUp(int current, int total);
  void UpdateProgress(int current, int total);
  void ActiveTobuild() { ShowParts(false, true); }
  // Shows a piece going in, and calls back when the jolt is over.
  void Build(int current, int total, Action onComplete);
  void BuildSuccess();

 private:
  void ShowParts(bool finished, bool mark);
  void DoScaleEff(Action onComplete);
};

}  // namespace pinfall
