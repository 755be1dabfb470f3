#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "puzzle/board/chain.h"
#include "puzzle/levels/level_file.h"
#include "puzzle/levels/level_limits.h"

namespace pinfall {

class Bar;
class BoardHole;
class Bolt;
class Turbine;

// Builds a board from a level text, below its own object.
class LevelXmlReader : public Component, public LevelFile {
 public:
  using LevelObjects = std::vector<Handle<ILevelObject>>;

  // Hears of the objects that are skipped. May be empty.
  std::function<void(const std::string&)> OnLog;
  std::shared_ptr<BarConfigAsset> pieceConfig;
  Template barTemplate;
  Template boltTemplate;
  Template boardHoleTemplate;
  Template boardMaskTemplate;
  Template keyTemplate;
  Template timeItemTemplate;
  Template drillTemplates;
  Template turbineTemplate;
  Template chainTemplate;

  // Answers the bars, then the bolts, holes, items and turbines; not the chains, nor the holes under bolts.
  // The reader's object must be active. Throws `LevelError`, and what was built until then stays.
  LevelObjects Read(std::string_view content, std::optional<XmlTutorialData>& tutorialData);
  // Takes the chain ends out of `objects`.
  LevelObjects CreateProcess(std::vector<MObject>& objects, std::optional<XmlTutorialData>& tutorialData);

  void RefreshBar(Bar& bar, const MObject& data);
  Chain& createChain(const MObject& start, const MObject& end);
  // Null when no bar lies under it.
  Turbine* CreateTurbine(const MObject& data, Vec2 objectPosition);

  static Chain::ChainNodeType GetTypeWithId(std::string_view id);
  Vec2 GetPositionOnBoard(Vec2 objectPosition) const { return objectPosition + myWorldPosition; }
  static bool CheckNotBar(const MObject& obj) { return obj.Deep <= 0; }
  void LogError(const std::string& text) const;

  // For designers' own pieces: "_pieces/ID.png" in the working folder, or a PNG in base64.
  static bool Try2LoadShape(std::string_view shapeId, Sprite& sprite);
  static bool Try2CreateShape(std::string_view base64, Sprite& sprite);

 private:
  // These answer null for an object that makes nothing. `index` goes into the name.
  Bar* CreateBar(const MObject& data, std::size_t index);
  ILevelObject* CreateOther(const MObject& data, std::size_t index,
                            std::optional<XmlTutorialData>& tutorialData);

  bool HasPiece(const std::string& shape);
  void CreateChains(std::vector<MObject>& objects);
  Bolt& CreateBolt(const MObject& data, std::size_t index);
  BoardHole& CreateHole(const MObject& data);
  // A copy at the object's place.
  SceneObject& Place(const Template& source, const MObject& data);
  template <class Piece>
  Piece& PlaceWithId(const Template& source, const MObject& data) {
    Piece& piece = Place(source, data).Require<Piece>();
    piece.xmlObjectId = data.Id;
    return piece;
  }

  Vec2 myWorldPosition;
  LevelLimits limits;
};

}  // namespace pinfall
