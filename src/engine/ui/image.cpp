/*
 * Draws a picture or a plain rectangle, cut down to its filled part, and offers helpers that make
 * children with such an image. `Draw` first settles the mode, then the rectangle, and leaves to
 * the painter only the cropping of a picture. The helpers all end in the first `AddImage`.
 */
#include "engine/ui/image.h"

namespace pinfall {
namespace {

bool HasBorder(const Sprite& sprite) {
  const Border border = sprite.Borders();
  return border.left + border.top + border.right + border.bottom > 0;
}

// The tighter side sets the scale: a 50 by 50 shape in a 200 by 100 rectangle is scaled by 2, not
// 4, and becomes 100 by 100.
Rect FitInside(Rect rect, Vec2 shape) {
  const float scale = std::min(rect.Size().x / shape.x, rect.Size().y / shape.y);
  return Rect::FromCenter(rect.Center(), shape * scale);
}

// A plain colour has no radial fill, and takes it as a horizontal one.
Rect FilledPart(Rect rect, Fill fill) {
  float Vec2::* axis = fill.method == FillMethod::Vertical ? &Vec2::y : &Vec2::x;
  // For a width of 200 and an amount of 0.25 the cut is 150. It comes off the right, or off the
  // left when reversed.
  const float cut = rect.Size().*axis * (1 - fill.amount);
  if (fill.reversed) {
    rect.min.*axis += cut;
  } else {
    rect.max.*axis -= cut;
  }
  return rect;
}

// Never shorter than it is thick, or its round ends would be squeezed.
Rect Shortened(Rect rect, Fill fill) {
  const Vec2 size = rect.Size();
  // A bar of 200 by 20 has a least part of 0.1, so an amount of 0.5 becomes 0.55 and the bar is
  // 110 long.
  const float least = Clamp01(fill.method == FillMethod::Vertical ? size.x / size.y : size.y / size.x);
  fill.amount = Lerp(least, 1.0f, fill.amount);
  return FilledPart(rect, fill);
}

}  // namespace

void Image::SetNativeSize() { Object().GetOrAdd<UiRect>().SetSize(sprite.Size()); }

void Image::Draw(Painter& painter) {
  Rect rect = LocalRect();
  const Fill fill{fillMethod, Clamp01(fillAmount), fillReversed};
  if (!(fill.amount > 0) || !painter.IsVisible(rect)) return;
  if (!sprite && keepAspect) return;
  if (!sprite) return painter.DrawRect(FilledPart(rect, fill), color);

  // Settled before the aspect is looked at, so that `keepAspect` also works with the default mode
  // when the picture has no border.
  const DrawMode mode = drawMode == DrawMode::Sliced && !HasBorder(sprite) ? DrawMode::Simple : drawMode;
  if (keepAspect && mode == DrawMode::Simple) rect = FitInside(rect, sprite.Size());
  // Comes after the fitting, so that it shortens the rectangle that is really drawn. `fill` itself
  // keeps its amount, which is why the test below must rule out cropping a second time.
  if (fillShortens) rect = Shortened(rect, fill);
  if (fill.amount < 1 && !fillShortens) {
    painter.DrawFilled(sprite, rect, fill, {mode, color, unitScale});
  } else {
    painter.DrawSprite(sprite, rect, {mode, color, unitScale});
  }
}

Image& AddImage(SceneObject& parent, std::string name, const Sprite& sprite, const Place& place, Color tint) {
  Image& image = AddRect(parent, std::move(name), place).Add<Image>();
  image.sprite = sprite;
  image.color = tint;
  // With a spanning anchor a zero size is meant, as the parent gives the extent, so it is left
  // alone.
  if (place.size == Vec2{} && place.anchor.min == place.anchor.max) image.SetNativeSize();
  return image;
}

Image& AddImage(SceneObject& parent, std::string name, std::string_view sprite, const Place& place,
                Color tint) {
  return AddImage(parent, std::move(name), sprite.empty() ? Sprite() : Sprite(sprite), place, tint);
}

Image& AddFill(SceneObject& parent, std::string name, Color color, const Place& place) {
  return AddImage(parent, std::move(name), Sprite(), place, color);
}

Image& AddBlocker(SceneObject& parent, std::string name, Color color, const Place& place) {
  Image& image = AddFill(parent, std::move(name), color, place);
  // `HitTest` goes by this flag and not by the colour, so a clear blocker works too.
  image.blocksPointer = true;
  return image;
}

}  // namespace pinfall
