#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/record.h"
#include "engine/render/sprite.h"

namespace pinfall {

// A higher layer lies above. Bars collide only within their own.
enum class BarLayer { Bar1 = 1, Bar2, Bar3, Bar4, Bar5, Bar6, Bar7, Bar8, Bar9, Bar10 };

constexpr auto EnumNames(BarLayer) {
  using enum BarLayer;
  return std::array{EnumEntry{Bar1, "Bar1"},  EnumEntry{Bar2, "Bar2"}, EnumEntry{Bar3, "Bar3"},
                    EnumEntry{Bar4, "Bar4"},  EnumEntry{Bar5, "Bar5"}, EnumEntry{Bar6, "Bar6"},
                    EnumEntry{Bar7, "Bar7"},  EnumEntry{Bar8, "Bar8"}, EnumEntry{Bar9, "Bar9"},
                    EnumEntry{Bar10, "Bar10"}};
}

struct BarDefine {
  BarLayer layer = BarLayer::Bar1;
  Color color;
};

enum class ColliderType { Polygon, Circle };

constexpr auto EnumNames(ColliderType) {
  return std::array{EnumEntry{ColliderType::Polygon, "Polygon"}, EnumEntry{ColliderType::Circle, "Circle"}};
}

// A shape that a bar can have. Level files name it by its id.
struct PieceConfig {
  std::string id;
  Sprite view;
  DrawMode drawMode = DrawMode::Simple;
  ColliderType colliderType = ColliderType::Polygon;
  // Laid over the tinted view. May be empty.
  Sprite gloss;
};

// The colour of each bar layer, and the catalogue of shapes.
class BarConfigAsset {
 public:
  std::vector<BarDefine> barDefines;
  // Read once, by the first look-up.
  std::vector<PieceConfig> pieces;

  // This run's copy of `config/bars.json`.
  static std::shared_ptr<BarConfigAsset> Load();

  // Null when there is none.
  const BarDefine* GetBarDefine(BarLayer layer) const;
  const PieceConfig* GetPieceConfig(std::string_view id);
  // Registers a shape that is not packaged. Throws when the id is taken.
  const PieceConfig& Add(const std::string& id, Sprite sprite);

 private:
  using PieceMap = std::map<std::string, PieceConfig, std::less<>>;

  PieceMap& PiecesById();

  std::optional<PieceMap> _dictPiece;
};

}  // namespace pinfall
