#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "screens/kit/theme.h"

namespace pinfall {

// A picture fitted into a square. It may be empty until it is known, and shows nothing meanwhile.
Image& AddIcon(SceneObject& parent, std::string name, std::string_view picture, Vec2 at, float size);

enum class CardLook { Plain, Selected, Locked, Gold };
Sprite CardSprite(CardLook look);
// Its face ends 22 above its bottom.
Image& AddCard(SceneObject& parent, std::string name, CardLook look, const Place& place);
// A sunken area on cream.
Image& AddWell(SceneObject& parent, std::string name, const Place& place);
// A flat rounded rectangle.
Image& AddPanel(SceneObject& parent, std::string name, Color color, const Place& place);
// A raised, glossy plate in the manner of a button, which takes no presses.
Image& AddPlate(SceneObject& parent, std::string name, Hue hue, const Place& place);
// Its ends are round at any height.
Image& AddCapsule(SceneObject& parent, std::string name, Color color, const Place& place);
// A dotted gradient that fills its parent and stops the pointer.
SceneObject& AddBackdrop(SceneObject& parent, Color top, Color bottom);

struct ProgressBarParts {
  SceneObject& object;
  // Set its `fillAmount`, which starts at 0.
  Image& fill;
  // In the middle; it starts empty.
  Text& text;
};
ProgressBarParts AddProgressBar(SceneObject& parent, std::string name, const Place& place,
                                Color fill = Palette::kLime, Color track = Palette::kInk);

// Scrolls down over a grid, or with one column a list, of whatever is added to `content->Object()`.
ScrollView& AddScrollGrid(SceneObject& parent, std::string name, int columns, Vec2 spacing,
                          const Place& place = kFillParent);

}  // namespace pinfall
