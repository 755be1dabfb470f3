#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/sprite.h"

namespace pinfall {

// Dissolves a sprite in patches whose edges glow. It reads these from the renderer's property block:
// "_FadeAmount", from below 0 (whole) to 1 (gone); "_FadeBurnWidth", by which the glow is wider than its
// thinnest, on the same scale; "_MainTex", the picture to burn when it is not the renderer's own.
struct BurnMaterial {
  Color glow = Color::Hex(0xff9f43);

  bool operator==(const BurnMaterial&) const = default;
};

// One renderer's values for its material. What was never set reads as zero or empty.
class MaterialPropertyBlock {
 public:
  void SetFloat(std::string name, float value) { floats[std::move(name)] = value; }
  float GetFloat(std::string_view name) const { return Find(floats, name); }
  void SetTexture(std::string name, Sprite value) { textures[std::move(name)] = std::move(value); }
  Sprite GetTexture(std::string_view name) const { return Find(textures, name); }

 private:
  template <class T>
  using Values = std::map<std::string, T, std::less<>>;

  template <class T>
  static T Find(const Values<T>& values, std::string_view name) {
    const auto found = values.find(name);
    return found == values.end() ? T{} : found->second;
  }

  Values<float> floats;
  Values<Sprite> textures;
};

}  // namespace pinfall
