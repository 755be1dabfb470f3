#pragma once

#include <string>
#include <vector>

#include "valueassets/typed_assets.h"

namespace pinfall {

enum class VariableMode : std::int32_t { Constant = 0, Asset = 1 };

// A field that a designer either fixes or points at a shared asset.
template <class T, class T2>
struct Variable {
  VariableMode mode = VariableMode::Constant;
  T constValue = ValueTraits<T>::Default();
  Handle<T2> assetValue;

  // In `Asset` mode without an asset: the default, with a warning.
  T Value() const {
    if (mode == VariableMode::Constant) return constValue;
    if (!assetValue) {
      Log::Warning("Variable without an asset: reads the default");
      return ValueTraits<T>::Default();
    }
    return assetValue->Value();
  }
  operator T() const { return Value(); }
};

class PlatformStringAsset;

// The ready-made kinds of `Variable`.
struct V {
  using Bool = Variable<bool, BoolAsset>;
  using Int = Variable<int, IntAsset>;
  using Float = Variable<float, FloatAsset>;
  using FloatClamp = Variable<float, FloatClampAsset>;
  using String = Variable<std::string, StringAsset>;
  using PlatformString = Variable<std::string, PlatformStringAsset>;
  using Color = Variable<pinfall::Color, ColorAsset>;
  using Vector2 = Variable<Vec2, Vector2Asset>;
  using Vector3 = Variable<Vec3, Vector3Asset>;
};

// One entry per platform. This build reads and writes the Android one.
template <class TData, class TAsset>
struct PlatformInfo {
  TData iOS_Value{};
  TData android_Value{};
  TData default_Value{};

  const TData& Value() const { return android_Value; }
  void SetValue(TData value) { android_Value = std::move(value); }
};

// A text that differs by platform. Its reads and writes go to `info`, without any announcement.
class PlatformStringAsset : public StringAsset {
 public:
  using Info = PlatformInfo<std::string, StringAsset>;
  using StringAsset::StringAsset;

  Info info;

  std::string Value() override { return info.Value(); }
  void Set(std::string value) override { info.SetValue(std::move(value)); }
};

// Picks one of its options by the index that the control asset offers.
template <class TData, class TAsset>
struct VariationInfo {
  Handle<Asset> control;
  std::vector<Handle<TAsset>> listOptions;
  // Resolved from `control` at the first read that finds an index, and again for another control. Used
  // only while `resolvedControl` lives.
  IVariationIndex* controlVI = nullptr;
  Handle<Asset> resolvedControl;

  // The default, with a warning, when there is no control that offers an index, or no option at it.
  TData Value() {
    // A destroyed control leaves both handles empty and equal, so equality alone would keep the pointer.
    if (!controlVI || !resolvedControl || resolvedControl != control) {
      controlVI = control ? dynamic_cast<IVariationIndex*>(control.Get()) : nullptr;
      resolvedControl = control;
    }
    if (!controlVI) {
      Log::Warning("ControlVI should not be null: {}", control ? control->ToString() : "");
      return ValueTraits<TData>::Default();
    }
    const int index = controlVI->GetVariationIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= listOptions.size() || !listOptions[index]) {
      Log::Warning("{}: no option at index {}", control->name, index);
      return ValueTraits<TData>::Default();
    }
    return listOptions[index]->Value();
  }
};

// A text chosen by another asset. Writes are stored in its own slot, which no read uses, and announce the
// chosen text.
class StringVariation : public StringAsset {
 public:
  using Info = VariationInfo<std::string, StringAsset>;
  using StringAsset::StringAsset;

  Info info;

  std::string Value() override { return info.Value(); }
};

// A value asset composed of child assets.
template <class T>
class ComposeAsset : public AssetT<T> {
 public:
  using AssetT<T>::AssetT;
};

// A colour whose four channels are float assets, kept in step both ways once a channel is first used.
class ColorCA : public ComposeAsset<Color>, public IParentAsset {
 public:
  using ComposeAsset::ComposeAsset;

  Handle<FloatAsset> r;
  Handle<FloatAsset> g;
  Handle<FloatAsset> b;
  Handle<FloatAsset> a;

  void Set(Color value) override;
  void ConnectChildren() override;
  void OnElementChange(const float& value);

 private:
  bool connected = false;
};

}  // namespace pinfall
