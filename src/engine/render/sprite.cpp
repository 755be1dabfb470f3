/*
 * Lets sprites share their pictures. A packaged name is looked up in one library per run, so
 * sprites of the same name point to the same picture, while a PNG gets a picture of its own that
 * stays out of the library. The other methods read from that picture and fall back to plain
 * defaults for an empty sprite.
 */
#include "engine/render/sprite.h"

#include <map>

#include "engine/core/per_run.h"
#include "engine/render/backend/picture.h"

namespace pinfall {
namespace {

struct Library {
  // Guards the map; hold it for both lookup and insertion.
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<detail::Picture>, std::less<>> pictures;
};
PerRun<Library> library;

}  // namespace

Sprite::Sprite(std::string_view name) {
  const std::scoped_lock lock(library->mutex);
  auto& known = library->pictures[std::string(name)];
  // A new name has just been added with a null pointer, which is filled in here.
  if (!known) known = std::make_shared<detail::Picture>(std::string(name));
  picture = known;
}

Sprite Sprite::FromPng(std::string_view bytes, std::string name) {
  Sprite sprite;
  if (auto bitmap = detail::Bitmap::FromPng(bytes)) {
    sprite.picture = std::make_shared<detail::Picture>(std::move(name), std::move(*bitmap));
  }
  return sprite;
}

// A constant that outlives a run still equals a sprite of its name in the next.
bool Sprite::operator==(const Sprite& other) const {
  if (picture == other.picture) return true;
  // Sprites made from PNG bytes are equal only when they share a picture, even if their names
  // match.
  return picture && other.picture && picture->isPackaged && other.picture->isPackaged &&
         Name() == other.Name();
}

const std::string& Sprite::Name() const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::string kNone;
  return picture ? picture->name : kNone;
}

Vec2 Sprite::Size() const { return picture ? picture->Load().size : Vec2{}; }
Vec2 Sprite::Pivot() const { return picture ? picture->Load().pivot : Vec2{0.5f, 0.5f}; }
Border Sprite::Borders() const { return picture ? picture->Load().border : Border{}; }

AlphaMap Sprite::Alpha() const {
  if (!picture) return {};
  // The picture is rasterised anew on each call, so callers that ask often should keep the map.
  const detail::Bitmap bitmap = picture->Rasterise(1);
  AlphaMap map{bitmap.width, bitmap.height, std::vector<std::uint8_t>(bitmap.pixels.size())};
  std::ranges::transform(bitmap.pixels, map.alpha.begin(), &detail::Pixel::a);
  return map;
}

}  // namespace pinfall
