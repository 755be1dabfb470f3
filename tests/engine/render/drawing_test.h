/*
 * Lets rendering tests draw a scene and read its pixels back. A test adds Sketch objects, Shoot
 * renders the scene to a PNG in the test's folder and decodes it into shot, and At and Shows look
 * up world points there. Both describe the latest Shoot, so they need one first and don't see
 * changes made after it.
 */
#pragma once

#include <functional>

#include "engine/core/input.h"
#include "engine/render/backend/bitmap.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace pinfall {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Draws whatever a test tells it to.
class Sketch : public Drawable {
 public:
  explicit Sketch(std::function<void(Painter&)> draw) : draw(std::move(draw)) {}
  void Draw(Painter& painter) override { draw(painter); }

 private:
  std::function<void(Painter&)> draw;
};

// An offscreen window on a blue backdrop, at 50 pixels to the world unit.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    Add([](Painter& painter) { painter.DrawRect(Rect::FromCenter({}, {20, 20}), kBlue); }).sortingLayer =
        SortingLayer::Background;
  }

  static Sketch& Add(std::function<void(Painter&)> draw, SceneObject* parent = nullptr) {
    return SceneObject::Create("Sketch", parent).Add<Sketch>(std::move(draw));
  }

  void Shoot() {
    // Opened on the first shot only, so a test that wants another size puts its own window here
    // beforehand.
    if (!window) window.emplace(WindowOptions{.width = 540, .height = 960, .offscreen = true});
    window->SaveScreenshot(folder.path / "shot.png");
    shot = detail::Bitmap::FromPng(Files::Read(folder.path / "shot.png").value()).value();
  }

  Color At(Vec2 worldPoint) const {
    // The canvas is fitted whole into the window.
    const float canvasHeight = std::min<float>(shot.height, shot.width * kCanvasSize.y / kCanvasSize.x);
    // Rows count downwards, so y is subtracted. In the 540 by 960 window the point (1, 2) is read
    // at column 320, row 380. The point must lie inside the window.
    const Vec2 offset = worldPoint * kPixelsPerUnit * (canvasHeight / kCanvasSize.y);
    return shot
        .Row(static_cast<int>(shot.height / 2.0f - offset.y))[static_cast<int>(shot.width / 2.0f + offset.x)]
        .ToColor();
  }

  ::testing::AssertionResult Shows(Vec2 worldPoint, Color expected, float tolerance = 0.05f) const {
    // The worst of the three colour channels decides; alpha isn't compared.
    const Color seen = At(worldPoint);
    if (std::max({std::abs(seen.r - expected.r), std::abs(seen.g - expected.g),
                  std::abs(seen.b - expected.b)}) <= tolerance) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << worldPoint.x << ", " << worldPoint.y << ") shows "
                                         << seen.r << " " << seen.g << " " << seen.b;
  }

  std::optional<Window> window;
  detail::Bitmap shot;
};

}  // namespace pinfall
