#pragma once

#include <any>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "valueassets/value_traits.h"

namespace pinfall {

// Which slot of an asset holds its value.
enum class AssetMode : std::int32_t {
  // The authored slot, which run-time changes overwrite.
  Persistent = 0,
  // A slot of its own, which starts from the type's start value at the first access.
  Runtime = 1,
};
constexpr auto EnumNames(AssetMode) {
  return std::array{EnumEntry{AssetMode::Persistent, "Persistent"}, EnumEntry{AssetMode::Runtime, "Runtime"}};
}

// A composed asset that keeps its children in step with itself. A child names it in `parentAsset`, and
// connects it at its own first use.
class IParentAsset {
 public:
  virtual void ConnectChildren() = 0;

 protected:
  ~IParentAsset() = default;
};

// What a selector asks of the asset that chooses among its options.
class IVariationIndex {
 public:
  virtual int GetVariationIndex() = 0;

 protected:
  ~IVariationIndex() = default;
};

// A named data asset that holds one value, shared by everyone who references it. Assets outlive the
// components that listen to them, so a listener removes itself before it goes. Main thread only.
class Asset : public Tracked {
 public:
  explicit Asset(std::string name = {}) : name(std::move(name)) {}

  // The asset file's name.
  std::string name;
  AssetMode mode = AssetMode::Persistent;
  // The composed asset that owns this one as a child, or empty.
  Handle<Asset> parentAsset;
  // Raised after every change of a typed asset, after its change callbacks.
  Event<> evt;

  virtual std::string ToString() { return ToJson(); }
  std::string CacheName() const;
  virtual void FromJson(std::string_view json);
  virtual void RuntimeInit() {}
  virtual void FromOtherAsset(Asset& other);
  // Fills the value from a sheet's cell.
  virtual void FromString(std::string_view /*text*/) {}
  virtual void FromTSV(std::string_view /*text*/) {}
  // Announces the value to the change callbacks and `evt`, as a change does.
  virtual void TriggerChange() {}
  virtual std::string ToJson();
  // The name of the tweak control for this kind; empty when it has none.
  virtual std::string_view EditorAssetId() const { return {}; }
  virtual const std::type_info& getTypeT() const { return typeid(*this); }
  // Fills the value from text that a person typed. Failures are swallowed.
  virtual void SetValue(std::string_view /*text*/) {}
  virtual void ViewCurrentValue() {}
  virtual std::any getTValue() { return {}; }

  // The key under which a sheet addresses this asset: the name with each dot dropped and the letter after
  // it raised, "game.speed" giving "gameSpeed". Derived once.
  const std::string& getAssetVariableName();
  static std::string StringToVariableName(std::string_view name);

  // On `evt`. Adding an action again moves it to the end.
  template <std::derived_from<Tracked> T, class Method>
  void AddListenner(T* owner, Method method) {
    evt.Add(owner, method);
  }
  template <class Method>
  void RemoveListenner(const Tracked* owner, Method method) {
    evt.Remove(owner, method);
  }
  void AddListenner(void (*action)()) { evt.Add(action); }
  void RemoveListenner(void (*action)()) { evt.Remove(action); }

  void DebugAssetName();

 private:
  std::string _variableName;
};

// Raised when a composed asset is authored with a parent that composes nothing.
class AssetTypeError : public std::logic_error {
  using std::logic_error::logic_error;
};

// A value asset of one type. The first read or write initialises it; a write that changes the value (or
// any write, with `ShouldCheckChange` off) calls the change callbacks with the value read back, then `evt`.
// A callback that throws ends the announcement and reaches the writer, with the value already stored.
template <class T>
class AssetT : public Asset {
 public:
  using ValueType = T;
  using Traits = ValueTraits<T>;
  using Asset::Asset;
  using Asset::SetValue;

  bool ShouldCheckChange = true;
  // The `Persistent` slot.
  T _value = Traits::Default();

  virtual T Value() {
    if (!_inited) Init();
    return mode == AssetMode::Persistent ? _value : _current;
  }
  // The write of `Value`.
  virtual void Set(T value) { Store(std::move(value)); }

  virtual void Init();

  std::string ToString() override {
    const T value = Value();
    return Traits::IsNone(value) ? name : Traits::Text(value);
  }
  std::string GetString(const T& value) const { return Traits::Text(value); }

  std::string ToJson() override { return Traits::ToJson(JsonSource()).Dump(); }
  void FromJson(std::string_view json) override;
  void FromOtherAsset(Asset& other) override;
  void FromString(std::string_view text) override;
  void SetValue(std::string_view text) override;
  void TriggerChange() override;
  const std::type_info& getTypeT() const override { return typeid(T); }
  void ViewCurrentValue() override { _value = Value(); }
  std::any getTValue() override { return Value(); }

  // A callback takes the new value. Adding it again moves it to the end.
  template <std::derived_from<Tracked> Owner, class Method>
  void AddListener(Owner* owner, Method method) {
    if (owner && method) _onChange.Add(owner, method);
  }
  template <class Method>
  void RemoveListener(const Tracked* owner, Method method) {
    if (owner && method) _onChange.Remove(owner, method);
  }
  void AddListener(void (*callback)(const T&)) {
    if (callback) _onChange.Add(callback);
  }
  void RemoveListener(void (*callback)(const T&)) {
    if (callback) _onChange.Remove(callback);
  }
  bool HasListeners() const { return _onChange.HasHandlers(); }

  // For a change made inside a shared value without replacing it.
  void NotifyChange() { TriggerChange(); }

 protected:
  // The write as every kind does it: stored with the change check, then announced.
  void Store(T value);
  // What `ToJson` writes: the run-time slot as it stands, without initialising.
  T JsonSource() { return mode == AssetMode::Runtime ? _current : Value(); }

  T _current = Traits::Default();
  bool _inited = false;
  Event<const T&> _onChange;
};

// The value of an asset that may be missing: the type's default then.
template <class A>
auto ValueOf(const Handle<A>& asset) -> typename A::ValueType {
  return asset ? asset->Value() : ValueTraits<typename A::ValueType>::Default();
}

template <class T>
void AssetT<T>::Init() {
  if (_inited) {
    Log::Warning("{} ---> Inited before", name);
    return;
  }
  _inited = true;
  if (mode == AssetMode::Runtime) _current = Traits::Start();
  if (Asset* parent = parentAsset.Get()) {
    auto* composed = dynamic_cast<IParentAsset*>(parent);
    if (!composed) throw AssetTypeError(parent->name + " composes no child assets");
    composed->ConnectChildren();
  }
}

template <class T>
void AssetT<T>::Store(T value) {
  if (!_inited) Init();
  T* slot = nullptr;
  if (mode == AssetMode::Persistent) {
    slot = &_value;
  } else if (mode == AssetMode::Runtime) {
    slot = &_current;
  } else {
    Log::Warning("Something wrong - unsupported mode: {}", static_cast<std::int32_t>(mode));
    return;
  }
  if (ShouldCheckChange && Traits::Equal(value, *slot)) return;
  *slot = std::move(value);
  TriggerChange();
}

template <class T>
void AssetT<T>::TriggerChange() {
  if (_onChange.HasHandlers()) _onChange.Raise(Value());
  evt.Raise();
}

template <class T>
void AssetT<T>::FromJson(std::string_view json) {
  if (json.empty()) {
    Log::Warning("Invalid json - should not be null or empty!");
    return;
  }
  try {
    Set(Traits::FromJson(Json::Parse(json)));
  } catch (const JsonError& error) {
    Log::Warning("parse json error: {}\n\n{}", error.what(), json);
  }
}

template <class T>
void AssetT<T>::FromOtherAsset(Asset& other) {
  try {
    Set(Traits::FromJson(Json::Parse(other.ToJson())));
  } catch (const JsonError& error) {
    Log::Warning("{}: {}", name, error.what());
  }
}

template <class T>
void AssetT<T>::FromString(std::string_view text) {
  if (text.empty()) {
    Log::Warning("{}: Invalid value - should not be null or empty!", name);
    return;
  }
  try {
    const std::any result = XReader::GetValue<T>(Trim(text));
    if (!result.has_value()) {
      Log::Warning("{}: Parse fail, value [{}] name [{}] value length [{}]: ", name, text, name, text.size());
      return;
    }
    Set(std::any_cast<T>(result));
  } catch (const std::invalid_argument& error) {
    Log::Warning("{}: Parse value error: {}\n\n{}", name, error.what(), text);
  }
}

template <class T>
void AssetT<T>::SetValue(std::string_view text) {
  const std::any result = VariableAssetHelper::GetValue<T>(text);
  if (!result.has_value()) return;
  try {
    Set(std::any_cast<T>(result));
  } catch (...) {
    // A person's text never stops the game; the panel shows what the asset holds.
  }
}

}  // namespace pinfall
