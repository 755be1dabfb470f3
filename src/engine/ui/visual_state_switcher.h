#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace pinfall {

// Gives a widget one of several looks. It wakes in the first unless another has been chosen.
class VisualStateSwitcher : public Component {
 public:
  // Looks are numbered as they are added. An object that some look shows is hidden in those that do not;
  // `apply` makes any other change.
  void AddLook(std::string name, std::vector<Handle<SceneObject>> shown, Action apply = {});

  // An unknown look is a warning, and changes nothing.
  void SetState(int index);
  void SetState(std::string_view name);
  // -1, and an empty name, until a look has been applied.
  int State() const { return state; }
  std::string StateName() const;
  int StateCount() const { return static_cast<int>(looks.size()); }

 private:
  struct Look {
    std::string name;
    std::vector<Handle<SceneObject>> shown;
    Action apply;
  };

  void Awake() override;

  std::vector<Look> looks;
  int state = -1;
};

}  // namespace pinfall
