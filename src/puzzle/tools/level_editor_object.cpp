/*
 * Keeps the editor's pieces looking the way their fields say. Each OnValidate pushes size, colour,
 * layer or visible parts from the fields onto the object, and where it needs a renderer or
 * collider that is not linked, it looks for one on the object first. The base class calls it on
 * Awake too, so a piece is right from the start as well as after an edit. Bolts and bar holes also
 * carry their linked hole along in LateUpdate, and share one circle cast that lists the bars
 * beneath them.
 */
#include "puzzle/tools/level_editor_object.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"

namespace pinfall {
namespace {

constexpr int kLastLayer = 31;

// A handle that is already set stays as it is, so a link made by a template wins over the lookup.
template <class T>
void FetchOwn(const Component& owner, Handle<T>& field) {
  if (!field) field = owner.Object().Get<T>();
}

}  // namespace

void LevelEditorBarObject::OnValidate() {
  try {
    FetchOwn(*this, spriteRenderer);
    // A size with a zero or negative side, such as {4, 0}, is skipped, and picture and box keep
    // their former size.
    if (size.x > 0 && size.y > 0 && spriteRenderer) UpdateSpriteSize();
    ApplyLayer();
    const BarDefine* define = GetBarDefine(barLayer);
    if (define && spriteRenderer && !customColor) spriteRenderer->color = define->color;
    // The layer's enum value doubles as the drawing order, so bars stack on screen by layer.
    if (spriteRenderer) spriteRenderer->sortingOrder = static_cast<int>(barLayer);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

void LevelEditorBarObject::ApplyLayer() {
  const std::string_view member = EnumName(barLayer);
  // The clamp keeps the index within 0 to 31, so a lookup of -1 would become 0. Reading the name
  // back afterwards shows whether the object really landed on the layer named after the enum
  // member.
  Object().SetLayer(std::clamp(Physics::LayerOf(member), 0, kLastLayer));
  const std::string layer = Physics::LayerName(Object().Layer());
  if (layer != member) Log::Error("Wrong layer set: {} {}", member, layer);
}

void LevelEditorBarObject::FixBarType() {
  // The box is switched off and not removed, so the handle to it stays usable. GetOrAdd lets a
  // repeated call refit the same outline.
  if (boxCollider2D) boxCollider2D->SetEnabled(false);
  auto& outline = Object().GetOrAdd<PolygonCollider>();
  outline.SetQueryOnly(true);
  if (spriteRenderer) outline.FitTo(spriteRenderer->sprite, spriteRenderer->drawMode, spriteRenderer->size);
}

void LevelEditorBarObject::SetBarType(Bar::BarLayer layer) {
  barLayer = layer;
  // The whole validation runs, because physics layer, colour and drawing order all depend on the
  // bar's layer.
  OnValidate();
}

// The box follows the picture, so that the mouse finds the bar wherever it shows.
void LevelEditorBarObject::UpdateSpriteSize() {
  if (spriteRenderer) spriteRenderer->size = size;
  if (boxCollider2D) boxCollider2D->SetSize(size);
}

const Bar::BarDefine* LevelEditorBarObject::GetBarDefine(Bar::BarLayer layer) const {
  return barConfigAsset ? barConfigAsset->GetBarDefine(layer) : nullptr;
}

void LevelEditorBoardHoleObject::OnValidate() {
  Object().SetLocalScale(size);
  if (bonusHoleView) bonusHoleView->SetActive(bonusHole);
}

std::vector<LevelEditorBarObject*> CheckCreateMaskOnBar(const SceneObject& object,
                                                        const CircleCollider& circle) {
  std::vector<LevelEditorBarObject*> bars;
  for (const CastHit& hit : Physics::CircleCast(object.Position(), circle.Radius())) {
    auto* bar = hit.collider->Object().Get<LevelEditorBarObject>();
    // The cast reports whatever collider lies there, so hits without a bar component on the
    // collider's own object are dropped.
    if (!bar) continue;
    Log::Info("Hit bar: {}", bar->Object().name);
    bars.push_back(bar);
  }
  return bars;
}

void LevelEditorBoltObject::OnValidate() {
  Object().SetLocalScale(size);
  FetchOwn(*this, circleCollider);
  if (lockView) lockView->SetActive(isLock);
}

std::vector<LevelEditorBarObject*> LevelEditorBoltObject::CheckCreateMaskOnBar() const {
  // The namespace is spelled out because the member of the same name hides the free function.
  // Without a circle the answer is an empty list.
  return circleCollider ? pinfall::CheckCreateMaskOnBar(Object(), *circleCollider)
                        : std::vector<LevelEditorBarObject*>{};
}

void LevelEditorBoltObject::LateUpdate() {
  // Only the position is copied, so the hole keeps its own scale.
  if (linkedHole) linkedHole->Object().SetPosition(Object().Position());
}

void LevelEditorBarHoleObject::OnValidate() {
  Object().SetLocalScale(size);
  FetchOwn(*this, spriteRenderer);
  FetchOwn(*this, circleCollider);
  if (spriteRenderer) spriteRenderer->color = color;
  if (!viewOnly) Log::Warning("Update linkedHole here");
}

std::vector<LevelEditorBarObject*> LevelEditorBarHoleObject::CheckCreateMaskOnBar() const {
  return circleCollider ? pinfall::CheckCreateMaskOnBar(Object(), *circleCollider)
                        : std::vector<LevelEditorBarObject*>{};
}

void LevelEditorBarHoleObject::LateUpdate() {
  if (linkedHole) linkedHole->Object().SetPosition(Object().Position());
}

void LevelEditorHoleMaskObject::OnValidate() { Object().SetLocalScale(size); }

}  // namespace pinfall
