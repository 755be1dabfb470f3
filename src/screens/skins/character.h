#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace pinfall {

// Someone who can wear a hat.
class Character : public Component {
 public:
  Handle<SceneObject> hatParent;
  // Shown only while no hat is worn. May be empty.
  Handle<SceneObject> bareHead;

  // An id that names no hat takes the hat off.
  void EquipHat(std::string_view hatId);
};

// Keeps a character in the hat that the player has equipped.
class PlayerCharacter : public Component {
 public:
  Handle<Character> character;

  void Refresh();
  void OnEquippedHatChanged() { Refresh(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pinfall
