#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/kit/theme.h"

// Pictures that carry a text. A place without a size gets the usual one.

namespace pinfall {

struct Labelled {
  SceneObject& object;
  Text& text;
};

struct IconLabelled {
  SceneObject& object;
  Image& icon;
  Text& text;
};

// In blue, green, orange, red or violet; 150 high.
Labelled AddTitlePlate(SceneObject& parent, std::string title, Hue hue, const Place& place = {});
// The banner of a celebration, 920 x 210.
Labelled AddRibbon(SceneObject& parent, std::string title, Vec2 at);
// White text on a capsule of any height, such as a countdown.
Labelled AddPill(SceneObject& parent, std::string name, std::string text, Color color = Palette::kShade,
                 const Place& place = {});
// A red bubble, by default on its parent's top right corner.
Labelled AddBadge(SceneObject& parent, std::string name, std::string text,
                  const Place& place = {.at = {-12, -8}, .anchor = Anchor::kTopRight});
// A sale label, 70 high.
Labelled AddTag(SceneObject& parent, std::string name, std::string text, const Place& place = {});
// The tail hangs below the bubble, `tailX` from its middle.
Labelled AddSpeechBubble(SceneObject& parent, std::string name, std::string text, const Place& place = {},
                         float tailX = 0);

// A dark capsule with an icon on its left end: tickets, pieces, the clock.
IconLabelled AddCounter(SceneObject& parent, std::string name, std::string_view icon, std::string text,
                        const Place& place = {});
// A card with an icon above an amount. The icon may be empty until it is known.
IconLabelled AddRewardTile(SceneObject& parent, std::string name, std::string_view icon, std::string amount,
                           const Place& place = {});
// An icon and a text side by side, centred together, such as a price.
IconLabelled AddIconText(SceneObject& parent, std::string name, std::string_view icon, std::string text,
                         const TextStyle& style, Vec2 at = {});

}  // namespace pinfall
