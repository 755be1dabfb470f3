/*
 * Builds bars and finds the piece that a shape id stands for. `CreateBar` asks `HasPiece` first,
 * which may load a custom picture and add it to the config, then checks the limits, places a copy
 * and leaves layer, look, position and collider to `RefreshBar`. A shape without a piece is logged
 * and skipped there, while a bar with no shape at all, or with an unknown layer, throws.
 */
#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "puzzle/board/bar.h"
#include "puzzle/levels/level_xml_reader.h"

namespace pinfall {
namespace {

constexpr char kPieceFolder[] = "_pieces/";

void ShowPiece(SpriteRenderer& view, const PieceConfig& piece, Vec2 size) {
  view.sprite = piece.view;
  view.gloss = piece.gloss;
  view.drawMode = piece.drawMode;
  if (piece.drawMode == DrawMode::Simple) {
    // A simple picture has no size of its own to set, so its object is scaled: one that is
    // naturally 2 units wide gets a scale of 1.5 for a bar 3 wide. The other modes take the size
    // directly and need the scale back at 1.
    const Vec2 natural = piece.view.Size() / kPixelsPerUnit;
    view.Object().SetLocalScale({size.x / natural.x, size.y / natural.y});
  } else {
    view.Object().SetLocalScale(1);
    view.size = size;
  }
}

}  // namespace

Bar* LevelXmlReader::CreateBar(const MObject& data, std::size_t index) {
  if (!data.Shape) throw data.Error("a bar needs a shape");
  if (!HasPiece(*data.Shape)) {
    LogError("Shape not supported yet: " + *data.Shape);
    return nullptr;
  }
  LevelLimits::CheckBarSize(data);
  limits.CountBar(data);
  auto& bar = PlaceWithId<Bar>(barTemplate, data);
  // Frozen bolts remember a bar's rotation under this name, so it must differ from bar to bar; the
  // index sees to that.
  bar.Object().name = fmt::format("Bar{}", index);
  RefreshBar(bar, data);
  return &bar;
}

bool LevelXmlReader::HasPiece(const std::string& shape) {
  if (pieceConfig->GetPieceConfig(shape)) return true;
  Sprite sprite;
  if (!Try2LoadShape(shape, sprite)) return false;
  Log::Info("Load custom shape success");
  pieceConfig->Add(shape, sprite);
  return true;
}

void LevelXmlReader::RefreshBar(Bar& bar, const MObject& data) {
  Log::Info("{}", data.ToString());
  const PieceConfig* piece = pieceConfig->GetPieceConfig(data.Shape.value_or(""));
  if (!piece) throw data.Error("its shape is not a piece");
  // For a bar, `Deep` is also the number of its layer, and a number without a definition is
  // refused below.
  const BarDefine* define = pieceConfig->GetBarDefine(static_cast<BarLayer>(data.Deep));
  if (!define) throw data.Error(fmt::format("there is no bar layer {}", data.Deep));

  bar.SetLayer(define->layer);
  bar.SetMechanic(data.Mechanic);
  ShowPiece(*bar.view, *piece, data.Size());
  bar.SetColor(define->color);
  bar.Object().SetPosition(GetPositionOnBoard(data.Position()));
  // `fmod` keeps the sign: 450 becomes 90, and -450 becomes -90. The counts below read position
  // and angle back from the object, so both must be set first.
  bar.Object().SetAngle(std::fmod(data.Rotation(), 360.0f));
  limits.CountOverlaps(data, bar.Object().Position(), data.Size(), bar.Object().Angle());
  if (piece->drawMode == DrawMode::Simple && piece->colliderType == ColliderType::Polygon)
    limits.CountEntanglements(data, bar.Object().Position(), bar.Object().Angle());
  bar.FitCollider(piece->colliderType);
  bar.ActiveCollider();
}

bool LevelXmlReader::Try2LoadShape(std::string_view shapeId, Sprite& sprite) {
  sprite = {};
  // The id comes from the level text and becomes part of a path, so anything but a plain name is
  // turned down before a file is read.
  if (!Files::IsPlainName(shapeId)) return false;
  const std::string path = fmt::format("{}{}.png", kPieceFolder, shapeId);
  if (const std::optional<std::string> bytes = Files::Read(path)) sprite = Sprite::FromPng(*bytes, path);
  return static_cast<bool>(sprite);
}

bool LevelXmlReader::Try2CreateShape(std::string_view base64, Sprite& sprite) {
  const std::optional<std::string> bytes = FromBase64(base64);
  sprite = bytes && !bytes->empty() ? Sprite::FromPng(*bytes) : Sprite();
  return static_cast<bool>(sprite);
}

}  // namespace pinfall
