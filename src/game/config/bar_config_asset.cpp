/*
 * Turns `config/bars.json` into layer colours and piece shapes and answers look-ups on them.
 * Loading fills two plain lists. The pieces are then indexed by id on the first look-up or
 * registration, and from then on the index alone answers for them, so a registered piece goes into
 * the index and not into the list.
 */
#include "game/config/bar_config_asset.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "game/config/shared_asset.h"
#include "game/data/entries.h"

namespace pinfall {
namespace {

DrawMode ReadDrawMode(const std::string& name) {
  if (name == "Simple") return DrawMode::Simple;
  if (name == "Sliced") return DrawMode::Sliced;
  if (name == "Tiled") return DrawMode::Tiled;
  throw JsonError("unknown draw mode: " + name);
}

// "#rrggbb"
Color ReadColor(const std::string& text) {
  // The first character is skipped unseen: "#ff8000" is parsed from "ff8000" and gives 0xff8000.
  // An empty text makes substr throw, and one without hex digits makes stoul throw.
  return Color::Hex(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

}  // namespace

std::shared_ptr<BarConfigAsset> BarConfigAsset::Load() {
  return SharedAsset<BarConfigAsset>([] {
    const Json file = Resources::LoadJson("config/bars.json");
    BarConfigAsset asset;
    for (const Json& row : file["barDefines"].AsArray())
      asset.barDefines.push_back({FromJson<BarLayer>(row["layer"]), ReadColor(row["color"].AsString())});
    for (const Json& row : file["pieces"].AsArray()) {
      asset.pieces.push_back({.id = row["id"].AsString(),
                              .view = Sprite(row["view"].AsString()),
                              .drawMode = ReadDrawMode(row["drawMode"].AsString()),
                              .colliderType = FromJson<ColliderType>(row["colliderType"]),
                              .gloss = Sprite(row["gloss"].AsString())});
    }
    return asset;
  });
}

const BarDefine* BarConfigAsset::GetBarDefine(BarLayer layer) const {
  return FindEntry(barDefines, &BarDefine::layer, layer);
}

const PieceConfig* BarConfigAsset::GetPieceConfig(std::string_view id) {
  const PieceMap& known = PiecesById();
  const auto found = known.find(id);
  return found == known.end() ? nullptr : &found->second;
}

const PieceConfig& BarConfigAsset::Add(const std::string& id, Sprite sprite) {
  // try_emplace does not overwrite, so a taken id leaves the piece already there as it was. Map
  // entries do not move, so the returned reference survives later additions.
  const auto [entry, isNew] = PiecesById().try_emplace(id, PieceConfig{id, std::move(sprite)});
  if (!isNew) throw std::invalid_argument("There is a piece with this id already: " + id);
  return entry->second;
}

BarConfigAsset::PieceMap& BarConfigAsset::PiecesById() {
  if (_dictPiece) return *_dictPiece;
  PieceMap& known = _dictPiece.emplace();
  for (const PieceConfig& piece : pieces) {
    // A piece without a view is logged before it reaches the map, since || stops there. Of two
    // pieces with one id the first stays and the second is logged.
    if (!piece.view || !known.try_emplace(piece.id, piece).second)
      Log::Error("Cannot add item with id: {}", piece.id);
  }
  return known;
}

}  // namespace pinfall
