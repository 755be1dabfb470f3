/*
 * Builds a button on an image's own object, tinting the image `kClear` when there is no sprite.
 */
#include "engine/ui/button.h"

#include "engine/ui/image.h"

namespace pinfall {

Button& AddButton(SceneObject& parent, std::string name, std::string_view sprite, const Place& place) {
  return AddImage(parent, std::move(name), sprite, place, sprite.empty() ? kClear : kWhite)
      .Object()
      .Add<Button>();
}

}  // namespace pinfall
