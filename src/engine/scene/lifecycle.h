#pragma once

#include <functional>
#include <vector>

namespace pinfall {

class Component;
class SceneObject;

// Calls components back. Only the scene code and the frame loop use it.
class Lifecycle {
 public:
  // Wake, enable or disable whatever a change of activity asks for.
  static void Refresh(Component& component);
  static void Refresh(SceneObject& object);
  static void Refresh(const std::vector<SceneObject*>& objects);
  // Keeps `object` and all below it asleep while `build` runs.
  static void Construct(SceneObject& object, const std::function<void()>& build);

  static void StartNew();
  static void FixedUpdate();
  static void Update();
  static void LateUpdate();

  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  static void NotifyQuit();

  static void DestroyNow(SceneObject& object);
  static void DestroyNow(Component& component);
  // Destroys what was asked for during the frame, and frees the memory of everything destroyed.
  static void FinishFrame();

 private:
  static void UpdateActivity(SceneObject& object, std::vector<Component*>& affected);
  static void Wake(Component& component);
  static void CallEach(bool Component::* isWanted, void (Component::*callback)());
  static void NotifyAll(const std::function<void(Component&)>& notify);
};

}  // namespace pinfall
