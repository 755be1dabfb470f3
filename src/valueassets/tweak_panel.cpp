/*
 * Builds the foldable groups of a tweak panel and keeps labels in step with assets. When the panel
 * starts, each group makes its header, then looks up a control template by each asset's editor id
 * and gives the new control its asset. The header's click goes to SetShow, which switches the
 * group's controls on and off. ValueToTextSetter works separately, listening to one asset from
 * Awake until OnDestroy.
 */
#include "valueassets/tweak_panel.h"

#include "engine/ui/button.h"
#include "valueassets/tweak_controls.h"

namespace pinfall {
namespace {

constexpr double kShortenedAbove = 9'999'999;
constexpr double kMillion = 1'000'000;

}  // namespace

void VariableGroup::Init(SceneObject& parent, const Template& btnLabelPrefab, const Tracked& owner) {
  // Without a header template, or without a text in the header, the group gets no controls at all.
  if (!btnLabelPrefab) return;
  SceneObject& header = Instantiate(btnLabelPrefab, &parent);
  Text* label = header.GetInChildren<Text>(Include::Inactive);
  if (!label) return;
  label->text = groupName;
  _txtGroupName = *label;
  if (Button* button = header.GetInChildren<Button>(Include::Inactive)) {
    button->onClick.RemoveAll(&owner);
    button->onClick.Add(&owner, [this] { ToggleShow(); });
  }

  _configInited.clear();
  _cacheResourceLoad.clear();
  for (const Handle<Asset>& asset : lstAsset) {
    if (!asset || asset->EditorAssetId().empty()) continue;
    const std::string id(asset->EditorAssetId());
    auto cached = _cacheResourceLoad.find(id);
    // Assets of one kind share a single lookup. An id without a template is not remembered, and is
    // asked for again at the next asset that has it.
    if (cached == _cacheResourceLoad.end()) {
      const auto loaded = LoadControlTemplate(id);
      if (!loaded) continue;
      cached = _cacheResourceLoad.emplace(id, *loaded).first;
    }
    SceneObject& control = Instantiate(cached->second, &parent);
    // Listed before the check below, so that even a control that takes no asset folds with its
    // group.
    _configInited.emplace_back(control);
    if (IVAssetConfig* config = control.Get<IVAssetConfig>()) {
      config->SetAsset(*asset);
    } else {
      Log::Warning("Cannot cast target to VAssetConfig {}", control.name);
    }
  }
  SetShow(true);
}

void VariableGroup::SetShow(bool isShow) {
  _showed = isShow;
  // The header is not in this list, so it stays visible to open the group again.
  for (SceneObject& control : Alive(_configInited)) control.SetActive(isShow);
}

// The groups stay where they are from here on, so each header's action may hold its group.
void AssetConfigGroup::Start() {
  for (VariableGroup& group : groups) group.Init(Object(), btnGroupPrefab, *this);
}

void ValueToTextSetter::Awake() {
  if (!asset) {
    Log::Warning("{}: no asset to show", Object().name);
    return;
  }
  // The first call fills the label at once, without waiting for a change.
  OnValueChange();
  asset->AddListenner(this, &ValueToTextSetter::OnValueChange);
}

void ValueToTextSetter::OnDestroy() {
  if (asset) asset->RemoveListenner(this, &ValueToTextSetter::OnValueChange);
}

void ValueToTextSetter::OnValueChange() {
  if (!text || !asset) return;
  const std::string shown = asset->ToString();
  // A text that does not parse as a whole number, such as "Hello", is shown unchanged even with
  // `formatCurrency`.
  const auto amount = formatCurrency ? ParseInt64(shown) : std::nullopt;
  text->text = amount ? FormatCurrency(static_cast<double>(*amount)) : shown;
}

std::string ValueToTextSetter::FormatCurrency(double amount) {
  const Culture culture = Culture::Current();
  if (amount <= 0) return "0";
  // Rounded down, so that the label does not promise more than there is: 12,999,999 shows as
  // "12M". The first amount to be shortened is 10,000,000, as "10M".
  if (amount > kShortenedAbove) return culture.FormatGrouped(std::floor(amount / kMillion)) + "M";
  return culture.FormatGrouped(amount);
}

}  // namespace pinfall
