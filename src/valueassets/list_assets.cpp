/*
 * Parses semicolon-separated text into shared lists of numbers, colours and strings, and supplies
 * the range check and random draw that the list templates use. Each `FromString` builds a fresh
 * vector and passes it to `Set` whole, while an empty text leaves the current list as it is. The
 * embedded collection is separate: it turns its entries into a map by name at the first lookup and
 * answers from that map afterwards.
 */
#include "valueassets/list_assets.h"

#include <limits>

namespace pinfall {
namespace {

constexpr int kDrawScale = 1000;

struct NamedColor {
  std::string_view name;
  Color color;
};
constexpr NamedColor kColorNames[] = {
    {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},   {"blue", {0, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},   {"yellow", {1, 0.92f, 0.016f, 1}},
    {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"clear", {0, 0, 0, 0}},
};

std::vector<float> ParseFloats(std::string_view text) {
  std::vector<float> values;
  // An unreadable part still takes up a place, so later elements keep their index: "1;x;3" gives
  // 1, 0, 3.
  for (const std::string& part : Split(text, ';')) values.push_back(XReader::ParseFloat(part).value_or(0.0f));
  return values;
}

}  // namespace

int DrawThousandfold(int n) {
  // The product is formed in `long long` because it can exceed `int`: n = 3,000,000 gives
  // 3,000,000,000, which is cut to 2,147,483,647. Callers reduce the draw to an index with a
  // remainder.
  const long long bound =
      std::min<long long>(static_cast<long long>(n) * kDrawScale, std::numeric_limits<int>::max());
  return Random::Game().Range(0, static_cast<int>(bound));
}

bool HasElementAt(std::string_view assetName, int index, int count) {
  if (index >= 0 && index < count) return true;
  Log::Warning("{}: no element at {}", assetName, index);
  return false;
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (text.starts_with('#')) {
    const std::string_view digits = text.substr(1);
    // Checking every digit first means `std::stoi` below cannot throw on a malformed part. The
    // cast is needed because `std::isxdigit` is undefined for negative `char` values. A lone "#"
    // passes this check and is turned down by its length.
    if (!std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
      return std::nullopt;
    const auto channel = [&](std::size_t at, std::size_t width) {
      const int value = std::stoi(std::string(digits.substr(at, width)), nullptr, 16);
      // Multiplying by 17 doubles a hex digit: 8 becomes 136, which is 0x88, and F becomes 255, so
      // "#F80" equals "#FF8800".
      return width == 1 ? static_cast<float>(value * 17) / 255 : static_cast<float>(value) / 255;
    };
    switch (digits.size()) {
      case 3:
      case 4: {
        // Without alpha digits the colour is opaque. The fourth digit is at offset 3 here; in the
        // long form the alpha pair starts at offset 6.
        const float alpha = digits.size() == 4 ? channel(3, 1) : 1;
        return Color{channel(0, 1), channel(1, 1), channel(2, 1), alpha};
      }
      case 6:
      case 8: {
        const float alpha = digits.size() == 8 ? channel(6, 2) : 1;
        return Color{channel(0, 2), channel(2, 2), channel(4, 2), alpha};
      }
      default:
        return std::nullopt;
    }
  }
  // Text without "#" is looked up by name regardless of case, so "Red" and "red" give the same
  // colour.
  for (const NamedColor& named : kColorNames) {
    if (EqualsIgnoreCase(named.name, text)) return named.color;
  }
  return std::nullopt;
}

void ListIntAsset::FromString(std::string_view text) {
  if (text.empty()) return;
  auto list = std::make_shared<std::vector<int>>();
  // As with floats, a part that fails to parse becomes 0 and does not shift the ones after it.
  for (const std::string& part : Split(text, ';')) list->push_back(ParseInt(part).value_or(0));
  Set(list);
}

void ListFloatAsset::FromString(std::string_view text) {
  if (text.empty()) return;
  Set(std::make_shared<std::vector<float>>(ParseFloats(text)));
}

void FloatCollectionAsset::FromString(std::string_view text) {
  if (text.empty()) return;
  Set(std::make_shared<std::vector<float>>(ParseFloats(text)));
}

void ColorCollectionAsset::FromString(std::string_view text) {
  if (text.empty()) return;
  auto list = std::make_shared<std::vector<Color>>();
  // White stands in for an unreadable colour, which keeps the number and order of elements equal
  // to the parts.
  for (const std::string& part : Split(text, ';')) list->push_back(ParseHtmlColor(part).value_or(kWhite));
  Set(list);
}

void ListStringAsset::Set(SharedList<std::string> value) {
  // Counted before the move below, after which `value` no longer holds the list. A null list
  // counts as 0.
  const int count = value ? static_cast<int>(value->size()) : 0;
  Store(std::move(value));
  if (TotalItems) TotalItems->Set(count);
}

// The old list is emptied in place, so that whoever still holds it sees the change too.
void ListStringAsset::FromString(std::string_view text) {
  if (text.empty()) return;
  auto list = std::make_shared<std::vector<std::string>>();
  for (const std::string& part : Split(Trim(text), ';')) {
    // Dropping empty parts shifts the later ones, unlike in the numeric lists: " a ; ;b" gives "a"
    // at 0 and "b" at 1.
    if (const std::string_view item = Trim(part); !item.empty()) list->emplace_back(item);
  }
  if (const auto old = Value()) old->clear();
  Set(list);
}

const std::set<std::string>& ListStringAsset::hash() {
  if (!_hash) {
    const auto list = Value();
    // A null list gives an empty set, which is kept like any other result; `Set` does not renew
    // it.
    _hash = list ? std::set<std::string>(list->begin(), list->end()) : std::set<std::string>();
  }
  return *_hash;
}

// Entries belong here before the first `DictEmbed` or `TryGetData` call, since the map is built
// once from what is listed then. Each starts at version 1.
void EmbedCollection::Add(const std::vector<std::pair<Handle<Tracked>, std::string>>& objects) {
  for (const auto& [target, targetName] : objects) listEmbed.push_back({target, targetName, 1});
}

const std::map<std::string, EmbedCollection::EmbedItem>& EmbedCollection::DictEmbed() {
  if (m_DictEmbed) return *m_DictEmbed;
  m_DictEmbed.emplace();
  for (std::size_t index = 0; index < listEmbed.size(); ++index) {
    const EmbedItem& item = listEmbed[index];
    // The null check comes first, so an entry without a target does not claim its name and a later
    // one may still use it. Among live entries sharing a name, the first is kept.
    if (!item.target) {
      Log::Warning("target null element index: {}", index);
    } else if (m_DictEmbed->contains(item.targetName)) {
      Log::Warning("Duplicated item: {}", item.targetName);
    } else {
      m_DictEmbed->emplace(item.targetName, item);
    }
  }
  return *m_DictEmbed;
}

Tracked* EmbedCollection::TryGetData(const std::string& fileName, int version) {
  const auto& items = DictEmbed();
  const auto found = items.find(fileName);
  // `version` is a minimum: an item at version 1 answers a request for 1 or lower, but not for 2.
  if (found == items.end() || found->second.version < version) return nullptr;
  return found->second.target.Get();
}

}  // namespace pinfall
