#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "puzzle/board/bar.h"
#include "puzzle/mechanics/level_object_follower.h"

namespace pinfall {

// What an editor object stands for on the board.
enum class CurrentObjectType { Board, Bar, BoardHole, Bolt, HoleMask, Key };

constexpr auto EnumNames(CurrentObjectType) {
  using enum CurrentObjectType;
  return std::array{EnumEntry{Board, "Board"},         EnumEntry{Bar, "Bar"},
                    EnumEntry{BoardHole, "BoardHole"}, EnumEntry{Bolt, "Bolt"},
                    EnumEntry{HoleMask, "HoleMask"},   EnumEntry{Key, "Key"}};
}

// A piece of a level in the editor: only a picture and a collider that the mouse finds. The colliders are for
// queries only, so that nothing in the editor pushes the board that is generated from it.
class LevelEditorObject : public Component {
 public:
  // Set in each template.
  CurrentObjectType objectType = CurrentObjectType::Board;

  // Applies the fields to the look. The editor runs it whenever it changes one.
  virtual void OnValidate() {}

 protected:
  void Awake() override { OnValidate(); }
};

class LevelEditorBarObject : public LevelEditorObject, public ResizableBar {
 public:
  std::shared_ptr<BarConfigAsset> barConfigAsset;
  Bar::BarLayer barLayer = Bar::BarLayer::Bar1;
  // Found on the object when empty.
  Handle<SpriteRenderer> spriteRenderer;
  Handle<BoxCollider> boxCollider2D;
  // Keeps the renderer's colour instead of the layer's.
  bool customColor = false;
  Vec2 centerOfMass;

  // Size, physics layer, colour and place in the stack. Errors are logged, and the rest is still applied.
  void OnValidate() override;

  void Center() { centerOfMass = {}; }
  void CenterLeft() { centerOfMass = {-Bar::kOffBalance, 0}; }
  void CenterRight() { centerOfMass = {Bar::kOffBalance, 0}; }
  // Gives the bar its picture's outline in place of its box.
  void FixBarType();
  void SetBarType(Bar::BarLayer layer);
  void UpdateSpriteSize() override;
  const Bar::BarDefine* GetBarDefine(Bar::BarLayer layer) const;

  bool CustomColor() const { return customColor; }
  Vec2 CenterOfMass() const { return centerOfMass; }
  SpriteRenderer* view() const { return spriteRenderer.Get(); }

 private:
  void ApplyLayer();
};

class LevelEditorBoardHoleObject : public LevelEditorObject {
 public:
  float size = 1;
  bool bonusHole = false;
  Handle<SceneObject> bonusHoleView;

  void OnValidate() override;
};

// The editor bars under a bolt or a hole mask, which get a cut-out there. The circle's own radius counts,
// whatever the object's scale.
std::vector<LevelEditorBarObject*> CheckCreateMaskOnBar(const SceneObject& object,
                                                        const CircleCollider& circle);

class LevelEditorBoltObject : public LevelEditorObject {
 public:
  // Follows the bolt. May be empty.
  Handle<LevelEditorBoardHoleObject> linkedHole;
  float size = 1;
  bool isLock = false;
  Handle<SpriteRenderer> spriteRenderer;
  // Found on the object when empty.
  Handle<CircleCollider> circleCollider;
  Handle<SceneObject> lockView;

  void OnValidate() override;
  std::vector<LevelEditorBarObject*> CheckCreateMaskOnBar() const;

 private:
  void LateUpdate() override;
};

// A cut-out placed on a bar without a bolt in it.
class LevelEditorBarHoleObject : public LevelEditorObject {
 public:
  // Follows the mask. May be empty.
  Handle<LevelEditorBoardHoleObject> linkedHole;
  Color color = kWhite;
  float size = 1;
  bool viewOnly = true;
  // Both are found on the object when empty.
  Handle<SpriteRenderer> spriteRenderer;
  Handle<CircleCollider> circleCollider;

  void OnValidate() override;
  std::vector<LevelEditorBarObject*> CheckCreateMaskOnBar() const;

 private:
  void LateUpdate() override;
};

class LevelEditorHoleMaskObject : public LevelEditorObject {
 public:
  float size = 0.5f;

  void OnValidate() override;
};

}  // namespace pinfall
