#pragma once

#include <string>
#include <vector>

#include "valueassets/typed_assets.h"

namespace pinfall {

struct ABOption {
  std::string name;
  int weight = 0;
  // The sum of the weights before this option, as `TotalWeight` last found it.
  int stWeight = 0;

  PINFALL_FIELDS(name, weight)
};

// Variants of something, one of which a player is given at random in proportion to its weight and keeps
// on later starts, under "k42_ab." + `id` + ".ab" in the preference store. A focus forces one.
class ABModel {
 public:
  virtual ~ABModel() = default;

  std::string id;
  std::string focus;
  float percentUser = 0;

  // Reports the first problem and answers false. Negative weights are set to 0 on the way.
  virtual bool Validate() = 0;
  // The forced option, else the remembered or stored choice, else the empty text.
  virtual std::string current() = 0;
  // Draws, remembers and stores an option's name. The empty text for a model without options.
  virtual std::string RandomOption() = 0;
  virtual std::vector<ABOption*> getListOption() = 0;

 protected:
  std::string StoreKey() const { return "k42_ab." + id + ".ab"; }

  std::string _current;
};

template <class T>
class ABModelT : public ABModel {
 public:
  std::vector<T> options;

  PINFALL_FIELDS(id, focus, percentUser, options)

  bool Validate() override;
  // Sets every option's `stWeight` and answers the sum of the weights, which stops growing at the end of
  // `int`.
  int TotalWeight();
  int RandomByWeight();
  std::string RandomOption() override;
  std::string current() override;
  std::vector<ABOption*> getListOption() override {
    std::vector<ABOption*> list;
    for (T& option : options) list.push_back(&option);
    return list;
  }

 private:
  bool _readPP = false;
  int _totalWeight = 0;
};

// What every AB asset offers.
class IABTestInfo {
 public:
  virtual std::string ID() const = 0;
  virtual void FromJson(std::string_view json) = 0;
  virtual void InitOption() = 0;
  virtual std::string RandomOption() = 0;
  virtual ABModel& model() = 0;
  virtual float stWeight() const = 0;
  virtual void set_stWeight(float value) = 0;

 protected:
  ~IABTestInfo() = default;
};

// Publishes the chosen option's position in `option`. Nothing draws by itself: `InitOption` publishes the
// current choice, and `RandomOption` then `InitOption` a new one.
template <class TModel, class TOption>
class ABAssetT : public AssetT<std::shared_ptr<TModel>>, public IABTestInfo {
 public:
  using Base = AssetT<std::shared_ptr<TModel>>;
  using Base::Base;

  std::string id;
  Handle<IntAsset> option;

  std::string ID() const override { return id; }
  std::vector<TOption>& options() { return model_().options; }
  ABModel& model() override { return model_(); }
  // The model is kept even when it does not validate.
  void FromJson(std::string_view json) override {
    try {
      auto model = std::make_shared<TModel>(::pinfall::FromJson<TModel>(Json::Parse(json)));
      this->Set(model);
      model->Validate();
    } catch (const JsonError& error) {
      Log::Warning("parse json error: {}\n\n{}", error.what(), json);
    }
  }
  std::string RandomOption() override { return model_().RandomOption(); }
  void InitOption() override;
  // The option at the published index, or none.
  const TOption* current() {
    const int index = ValueOf(option);
    auto& list = options();
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[index] : nullptr;
  }
  float stWeight() const override { return _stWeight; }
  void set_stWeight(float value) override { _stWeight = value; }

 private:
  TModel& model_() {
    if (!this->Value()) this->Set(std::make_shared<TModel>());
    return *this->Value();
  }

  float _stWeight = 0;
};

struct AB_Normal {
  struct Option : ABOption {};
  struct Model : ABModelT<Option> {};
};

struct AB_Enable {
  struct Option : ABOption {};
  struct Model : ABModelT<Option> {};
};

struct AB_MusicImpact {
  struct Option : ABOption {
    std::string globalConfigUrl;
    std::string songListUrl;

    PINFALL_DERIVED_FIELDS(ABOption, globalConfigUrl, songListUrl)
  };
  struct Model : ABModelT<Option> {};
};

class AB_NormalAsset : public ABAssetT<AB_Normal::Model, AB_Normal::Option> {
 public:
  using ABAssetT::ABAssetT;
};

// Also publishes whether the chosen option is other than the first.
class Ab_EnableOption : public ABAssetT<AB_Enable::Model, AB_Enable::Option> {
 public:
  using ABAssetT::ABAssetT;

  Handle<BoolAsset> enableOption;

  void InitOption() override;
};

class AB_MusicImpactAsset : public ABAssetT<AB_MusicImpact::Model, AB_MusicImpact::Option> {
 public:
  using ABAssetT::ABAssetT;

  std::vector<Handle<StringAsset>> listDefaultConfig;
  std::vector<Handle<StringAsset>> songListDefault;
};

// The weighted draw: R(0, total × 1000) mod total, with the bound kept within `int`.
int DrawWeight(int total);
std::string StoredChoice(const std::string& key);
void StoreChoice(const std::string& key, const std::string& name);

template <class T>
bool ABModelT<T>::Validate() {
  if (options.empty()) {
    Log::Warning("ABModel options should not be empty!");
    return false;
  }
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < options.size(); ++i) {
    T& option = options[i];
    if (option.name.empty()) {
      Log::Warning("ABModel - option name should not be null or empty, index: {}", i);
      return false;
    }
    if (std::ranges::find(seen, option.name) != seen.end()) {
      Log::Warning("ABModel - option name is duplicated <{}>", option.name);
      return false;
    }
    if (option.weight < 0) {
      Log::Warning("ABModel - option <{}> has invalid weight: {}", option.name, option.weight);
      option.weight = 0;
    }
    seen.push_back(option.name);
  }
  if (!focus.empty() && std::ranges::find(seen, focus) == seen.end()) {
    Log::Warning("ABModel - invalid focus option <{}> there are no option with that name!", focus);
    return false;
  }
  return true;
}

template <class T>
int ABModelT<T>::TotalWeight() {
  long long sum = 0;
  for (T& option : options) {
    option.stWeight = static_cast<int>(sum);
    sum = std::min<long long>(sum + std::max(option.weight, 0), std::numeric_limits<int>::max());
  }
  _totalWeight = static_cast<int>(sum);
  return _totalWeight;
}

template <class T>
int ABModelT<T>::RandomByWeight() {
  const int total = TotalWeight();
  const int v = total == 0 ? 0 : DrawWeight(total) % total;
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i].stWeight > v) return static_cast<int>(i) - 1;
  }
  return static_cast<int>(options.size()) - 1;
}

template <class T>
std::string ABModelT<T>::RandomOption() {
  if (options.empty()) return {};
  const int index = std::max(RandomByWeight(), 0);
  const std::string name = options[index].name;
  _readPP = true;
  _current = name;
  StoreChoice(StoreKey(), name);
  return name;
}

template <class T>
std::string ABModelT<T>::current() {
  if (!focus.empty()) return focus;
  if (!_readPP && _current.empty()) {
    _readPP = true;
    _current = StoredChoice(StoreKey());
  }
  return _current;
}

template <class TModel, class TOption>
void ABAssetT<TModel, TOption>::InitOption() {
  if (!option) {
    Log::Warning("{}: no asset to publish the option in", this->name);
    return;
  }
  option->Set(0);
  const std::string chosen = model_().current();
  if (chosen.empty()) return;
  const auto& list = options();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].name == chosen) option->Set(static_cast<int>(i));
  }
}

}  // namespace pinfall
