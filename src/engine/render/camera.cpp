/*
 * Remembers the camera enabled last and converts between canvas points, where y grows downwards,
 * and the world, where it grows upwards. Both conversions rely on View, which also works without a
 * camera.
 */
#include "engine/render/camera.h"

#include "engine/core/input.h"
#include "engine/scene/scene_object.h"

namespace pinfall {
namespace {

Handle<Camera> newest;

}  // namespace

void Camera::OnEnable() { newest = this; }

// When the newest camera is disabled, an older one that is still enabled does not take over.
Camera* Camera::Main() { return newest && newest->IsActiveAndEnabled() ? newest.Get() : nullptr; }

Rect Camera::View() {
  const Camera* camera = Main();
  const float height = 2 * (camera ? camera->halfHeight : kDefaultHalfHeight);
  return Rect::FromCenter(camera ? camera->Object().Position() : Vec2{},
                          kCanvasSize * (height / kCanvasSize.y));
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) {
  const Rect view = View();
  const Vec2 offset = screenPoint * (view.Size().y / kCanvasSize.y);
  return {view.min.x + offset.x, view.max.y - offset.y};
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) {
  const Rect view = View();
  return Vec2{worldPoint.x - view.min.x, view.max.y - worldPoint.y} * (kCanvasSize.y / view.Size().y);
}

}  // namespace pinfall
