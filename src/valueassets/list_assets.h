#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/random.h"
#include "valueassets/typed_assets.h"

namespace pinfall {

// Orders elements for the membership cache; colours channel by channel.
struct ElementLess {
  template <class T>
  bool operator()(const T& a, const T& b) const {
    if constexpr (std::is_same_v<T, Color>) {
      return std::tie(a.r, a.g, a.b, a.a) < std::tie(b.r, b.g, b.b, b.a);
    } else {
      return a < b;
    }
  }
};

// R(0, n × 1000), the randomisers' draw, with the bound kept within `int`.
int DrawThousandfold(int n);

// Whether a list of `count` elements has one at `index`; warns, naming the asset, when it has none.
bool HasElementAt(std::string_view assetName, int index, int count);

// A shared list whose selected element is copied into a single-value asset whenever the selected index
// changes; an index past the end is pulled back to the last. The element operations announce nothing: a
// caller that changed the list calls `NotifyChange`.
template <class T, class TAsset>
class ListAsset : public AssetT<SharedList<T>>, public IParentAsset {
 public:
  using Base = AssetT<SharedList<T>>;
  using Base::Value;

  // Holds an empty list until one is authored or written.
  explicit ListAsset(std::string name = {}) : Base(std::move(name)) { this->_value = Base::Traits::Start(); }

  Handle<IntAsset> selectedIndex;
  Handle<TAsset> selectedAsset;
  // Membership tests use a set of the elements.
  bool enableCache = false;

  // Out of range: the type's default, with a warning.
  T operator[](int index);
  void SetAt(int index, T value);
  int Count() { return List() ? static_cast<int>(List()->size()) : 0; }
  void Add(T item);
  void Remove(const T& item);
  void RemoveAt(int index);
  bool Contains(const T& item);

  void Init() override;
  void TriggerChange() override;
  void ConnectChildren() override { Bind(); }
  // Selects element 0 and follows the selected index from then on.
  void Bind();
  void Validate();
  void OnChangeIndex(const int& index);

  // A new index other than the current one, at random. Nothing happens on an empty list.
  void Randomize1();
  // The next index of one shuffled order of all, which is drawn again when the count changes.
  virtual void Randomize();

 private:
  SharedList<T> List() { return Value(); }
  void CheckGenerateRandomMap(int n);
  static void Shuffle(std::vector<int>& list);
  void RebuildSet();

  std::set<T, ElementLess> _lstHashSet;
  std::vector<int> randomMap;
  bool randomListDirty = true;
  bool _binded = false;
};

// A shared list with a plain range check on its selected index, bound again after every JSON load.
template <class T, class TAsset>
class CollectionAsset : public AssetT<SharedList<T>> {
 public:
  using Base = AssetT<SharedList<T>>;
  using Base::Value;

  // Holds an empty list until one is authored or written.
  explicit CollectionAsset(std::string name = {}) : Base(std::move(name)) {
    this->_value = Base::Traits::Start();
  }

  Handle<IntAsset> selectedIndex;
  Handle<TAsset> selectedAsset;

  T operator[](int index);
  void SetAt(int index, T value);
  int Count() { return Value() ? static_cast<int>(Value()->size()) : 0; }

  void FromJson(std::string_view json) override {
    Base::FromJson(json);
    Bind();
  }
  virtual void Bind();
  void OnChangeIndex(const int& index);

 private:
  bool _binded = false;
};

class ListColorAsset : public ListAsset<Color, ColorAsset> {
 public:
  using ListAsset::ListAsset;
};

// Items separated by ";"; a part that is no number is 0.
class ListIntAsset : public ListAsset<int, IntAsset> {
 public:
  using ListAsset::ListAsset;
  void FromString(std::string_view text) override;
};

class ListFloatAsset : public ListAsset<float, FloatAsset> {
 public:
  using ListAsset::ListAsset;
  void FromString(std::string_view text) override;
};

// Texts separated by ";", trimmed, the empty ones dropped. `TotalItems` follows the count.
class ListStringAsset : public ListAsset<std::string, StringAsset> {
 public:
  using ListAsset::ListAsset;

  Handle<IntAsset> TotalItems;

  void Set(SharedList<std::string> value) override;
  void FromString(std::string_view text) override;
  // The texts as they were at the first ask.
  const std::set<std::string>& hash();

 private:
  std::optional<std::set<std::string>> _hash;
};

// Colours written "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or by name; a part that reads as none is white.
class ColorCollectionAsset : public CollectionAsset<Color, ColorAsset> {
 public:
  using CollectionAsset::CollectionAsset;
  void FromString(std::string_view text) override;
};

class FloatCollectionAsset : public CollectionAsset<float, FloatAsset> {
 public:
  using CollectionAsset::CollectionAsset;
  void FromString(std::string_view text) override;
};

class Color2CollectionAsset : public CollectionAsset<std::shared_ptr<Color2>, Color2Asset> {
 public:
  using CollectionAsset::CollectionAsset;
};

// A colour in the forms that `ColorCollectionAsset` reads.
std::optional<Color> ParseHtmlColor(std::string_view text);

// Embedded objects by name, each with a version.
class EmbedCollection : public Tracked {
 public:
  struct EmbedItem {
    Handle<Tracked> target;
    // The target's name, by which the collection finds it.
    std::string targetName;
    int version = 1;
  };

  std::vector<EmbedItem> listEmbed;

  void Add(const std::vector<std::pair<Handle<Tracked>, std::string>>& objects);
  const std::map<std::string, EmbedItem>& DictEmbed();
  // Empty when no item has that name, or its version is lower.
  Tracked* TryGetData(const std::string& fileName, int version);

 private:
  std::optional<std::map<std::string, EmbedItem>> m_DictEmbed;
};

template <class T, class TAsset>
T ListAsset<T, TAsset>::operator[](int index) {
  if (!HasElementAt(this->name, index, Count())) return ValueTraits<T>::Default();
  return (*List())[index];
}

template <class T, class TAsset>
void ListAsset<T, TAsset>::SetAt(int index, T value) {
  if (!HasElementAt(this->name, index, Count())) return;
  T& slot = (*List())[index];
  if (enableCache) {
    _lstHashSet.erase(slot);
    _lstHashSet.insert(value);
  }
  slot = std::move(value);
}

template <class T, class TAsset>
void ListAsset<T, TAsset>::Add(T item) {
  const auto list = List();
  if (!list) return;
  if (enableCache) _lstHashSet.insert(item);
  list->push_back(std::move(item));
}

template <class T, class TAsset>
void ListAsset<T, TAsset>::Remove(const T& item) {
  const auto list = List();
  if (!list) return;
  if (const auto found = std::ranges::find(*list, item); found != list->end()) list->erase(found);
  if (enableCache) _lstHashSet.erase(item);
}

template <class T, class TAsset>
void ListAsset<T, TAsset>::RemoveAt(int index) {
  if (index < 0 || index >= Count()) return;
  const auto list = List();
  if (enableCache) _lstHashSet.erase((*list)[index]);
  list->erase(list->begin() + index);
}

template <class T, class TAsset>
bool ListAsset<T, TAsset>::Contains(const T& item) {
  if (enableCache) {
    List();
    return _lstHashSet.contains(item);
  }
  const auto list = List();
  return list && std::ranges::find(*list, item) != list->end();
}

template <class T, class TAsset>
void ListAsset<T, TAsset>::Init() {
  Base::Init();
  if (enableCache) RebuildSet();
}

template <class T, class TAsset>
void ListAsset<T, TAsset>::RebuildSet() {
  _lstHashSet.clear();
  if (const auto list = List()) _lstHashSet.insert(list->begin(), list->end());
}

template <class T, class TAsset>
void ListAsset<T, TAsset>::TriggerChange() {
  if (enableCache) RebuildSet();
  Base::TriggerChange();
}

template <class T, class TAsset>
void ListAsset<T, TAsset>::Bind() {
  if (_binded || !selectedAsset || !selectedIndex || Count() == 0) return;
  _binded = true;
  selectedIndex->Set(0);
  selectedAsset->Set((*this)[selectedIndex->Value()]);
  selectedIndex->AddListener(this, &ListAsset::OnChangeIndex);
}

// A negative index counts as 0, as an index past the end counts as the last.
template <class T, class TAsset>
void ListAsset<T, TAsset>::Validate() {
  if (!selectedIndex || !selectedAsset || Count() == 0) return;
  selectedIndex->min = 0;
  selectedIndex->max = Count() - 1;
  const int index = selectedIndex->Value();
  if (index >= Count() || index < 0) {
    selectedIndex->Set(index < 0 ? 0 : Count() - 1);
    selectedAsset->Set((*this)[selectedIndex->Value()]);
  }
}

template <class T, class TAsset>
void ListAsset<T, TAsset>::OnChangeIndex(const int& /*index*/) {
  Validate();
  if (selectedIndex && selectedAsset && Count() > 0) selectedAsset->Set((*this)[selectedIndex->Value()]);
}

template <class T, class TAsset>
void ListAsset<T, TAsset>::Randomize1() {
  Bind();
  const int n = Count();
  if (n == 0 || !selectedIndex) return;
  int r = DrawThousandfold(n) % n;
  if (r == selectedIndex->Value()) r = (r + 1) % n;
  selectedIndex->Set(r);
}

template <class T, class TAsset>
void ListAsset<T, TAsset>::Randomize() {
  Bind();
  const int n = Count();
  if (n == 0 || !selectedIndex) return;
  CheckGenerateRandomMap(n);
  const int current = selectedIndex->Value();
  const auto found = std::ranges::find(randomMap, current);
  const int a = found == randomMap.end() ? -1 : static_cast<int>(found - randomMap.begin());
  int b = randomMap[(a + 1) % n];
  if (b == current) b = (b + 1) % n;
  selectedIndex->Set(b);
}

template <class T, class TAsset>
void ListAsset<T, TAsset>::CheckGenerateRandomMap(int n) {
  if (static_cast<int>(randomMap.size()) == n && !randomListDirty) return;
  randomListDirty = false;
  randomMap.resize(n);
  for (int i = 0; i < n; ++i) randomMap[i] = i;
  Shuffle(randomMap);
  std::string joined;
  for (const int index : randomMap) joined += (joined.empty() ? "" : ",") + std::to_string(index);
  Log::Info("Generated: {}", joined);
}

// The draw's bound is the whole length at every step, not what is left of it.
template <class T, class TAsset>
void ListAsset<T, TAsset>::Shuffle(std::vector<int>& list) {
  const int s = static_cast<int>(list.size());
  for (int i = 0; i + 1 < s; ++i) {
    const int j = i + DrawThousandfold(s) % (s - i);
    std::swap(list[i], list[j]);
  }
}

template <class T, class TAsset>
T CollectionAsset<T, TAsset>::operator[](int index) {
  if (!HasElementAt(this->name, index, Count())) return ValueTraits<T>::Default();
  return (*Value())[index];
}

template <class T, class TAsset>
void CollectionAsset<T, TAsset>::SetAt(int index, T value) {
  if (!HasElementAt(this->name, index, Count())) return;
  (*Value())[index] = std::move(value);
}

template <class T, class TAsset>
void CollectionAsset<T, TAsset>::Bind() {
  if (_binded || !selectedAsset || !selectedIndex || Count() == 0) return;
  _binded = true;
  selectedIndex->Set(0);
  selectedAsset->Set((*this)[selectedIndex->Value()]);
  selectedIndex->AddListener(this, &CollectionAsset::OnChangeIndex);
}

template <class T, class TAsset>
void CollectionAsset<T, TAsset>::OnChangeIndex(const int& index) {
  if (index < 0 || index >= Count()) {
    Log::Warning("Invalid Index {}", index);
    return;
  }
  if (selectedAsset) selectedAsset->Set((*this)[index]);
}

}  // namespace pinfall
