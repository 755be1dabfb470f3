#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/template.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "valueassets/typed_assets.h"

namespace pinfall {

// What a tweak control offers its panel.
class IVAssetConfig {
 public:
  // Throws `std::bad_cast` for an asset of another kind than the control's.
  virtual void SetAsset(Asset& asset) = 0;

 protected:
  ~IVAssetConfig() = default;
};

// A control that writes one asset while the game runs. It takes the asset's value afresh each time it is
// enabled, and remembers it for a revert.
template <class T>
class VAssetConfig : public Component, public IVAssetConfig {
 public:
  Handle<T> asset;
  // Shows the asset's name. May be empty.
  Handle<Text> labelTf;

  // The control's object takes the asset's name, by which tests and tools find it.
  void SetAsset(Asset& target) override {
    asset = dynamic_cast<T&>(target);
    Object().name = target.name;
    Validate();
  }
  virtual void Validate() {
    if (labelTf && asset) labelTf->text = asset->name;
  }
};

class VToggle : public VAssetConfig<BoolAsset> {
 public:
  Handle<Toggle> toggle;

  void Validate() override;
  void Init();
  void OnToggle(bool value);

 private:
  void OnEnable() override { Init(); }
  void OnDisable() override;

  bool revertValue = false;
};

// Snaps to whole numbers.
class VIntSlider : public VAssetConfig<IntAsset> {
 public:
  Handle<Slider> slider;
  // Shows the value. May be empty.
  Handle<Text> valueTf;

  void Validate() override;
  void Init();
  void OnSlider(float value);
  // Back to the value that the control found when it was last enabled.
  void OnClickRevert();

 private:
  void OnEnable() override { Init(); }
  void OnDisable() override;
  void ShowValue(std::string text);

  float revertValue = 0;
};

// Writes the value in steps that suit the range: a range of 10 moves by 0.1, one of 1 by 0.01.
class VSlider : public VAssetConfig<FloatAsset> {
 public:
  Handle<Slider> slider;
  Handle<Text> valueTf;
  // The steps per unit; 0 until it is worked out from the range.
  float accuracy = 0;

  void Init();
  void OnSlider(float value);
  void OnClickRevert();

 private:
  void Start() override;
  void OnEnable() override { Init(); }
  void OnDisable() override;

  float revertValue = 0;
};

// The control templates by name: "Editor_VToggle", "Editor_VIntSlider" and "Editor_VSlider". Nothing for
// another name.
std::optional<Template> LoadControlTemplate(std::string_view name);

}  // namespace pinfall
