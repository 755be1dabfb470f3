#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "valueassets/asset.h"

namespace pinfall {

class AssetConfigGroup;

// A header that folds open and shut, and below it one control for each asset whose kind has one.
struct VariableGroup {
  std::string groupName;
  std::vector<Handle<Asset>> lstAsset;

  // Puts the header and the controls under `parent`, after what is there already. `owner` holds the
  // header's click action.
  void Init(SceneObject& parent, const Template& btnLabelPrefab, const Tracked& owner);
  void SetShow(bool isShow);
  void ToggleShow() { SetShow(!_showed); }
  bool IsShown() const { return _showed; }

  std::vector<Handle<SceneObject>> _configInited;
  bool _showed = true;
  Handle<Text> _txtGroupName;
  std::map<std::string, Template, std::less<>> _cacheResourceLoad;
};

// Changes value assets while the game runs: each group's header and controls become children of this
// object, in order, when it starts.
class AssetConfigGroup : public Component {
 public:
  Template btnGroupPrefab;
  std::vector<VariableGroup> groups;

 private:
  void Start() override;
};

// Shows an asset's text in a label and keeps it current, or, with `formatCurrency`, as a short amount.
class ValueToTextSetter : public Component {
 public:
  bool formatCurrency = false;
  Handle<Text> text;
  Handle<Asset> asset;

  void OnValueChange();
  // "1,234" below ten million, "12M" above it, and "0" for nothing.
  static std::string FormatCurrency(double amount);

 private:
  void Awake() override;
  void OnDestroy() override;
};

// A component with nothing to do, kept as a base for panels of other kinds.
class BaseConfigAsset : public Component {};

}  // namespace pinfall
