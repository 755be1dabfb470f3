#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace pinfall {

class UiRect;

// Small helpers for lists, hierarchies and texts. Main thread only.
class Utils {
 public:
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int left = static_cast<int>(list.size()); left > 1; --left)
      std::swap(list[rng->Range(0, left)], list[left - 1]);
  }

  // Puts the object and all below it on the physics layer of that name and, with `alls`, what they draw on
  // the sorting layer of that name. A name that no such layer has changes nothing.
  static void SetLayerAllChild(SceneObject& object, std::string_view layerName, bool alls = false);
  // Depth first, active or not.
  static std::vector<SceneObject*> GetAllChilds(SceneObject& object);

  static void ResetTransform(SceneObject& object);
  // These copy from `target`.
  static void CloneTransform(SceneObject& object, const SceneObject& target);
  static void CopyRectTransform(UiRect& rect, const UiRect& target);
  static void SetGlobalScale(SceneObject& object, Vec2 globalScale);

  // Counter-clockwise from straight up, which is 360.
  static float ToAngle(Vec2 direction);
  static Vec2 Rotate(Vec2 vector, float degrees) { return vector.Rotated(degrees); }

  // "01:05", or "01:02:05" from an hour on.
  static std::string CalTime(float timeInSecond);
  // The first `length` characters and "...", when the text is longer than that.
  static std::string ToShortenString(std::string_view text, int length);

 private:
  static inline PerRun<Random> rng;
};

}  // namespace pinfall
