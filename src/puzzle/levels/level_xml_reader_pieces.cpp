/*
 * Makes the objects that are neither bars nor chains, chosen by shape id in `CreateOther`. Items
 * are plain copies that carry the object's id, while bolts and turbines search for bars at their
 * position and attach themselves, so the bars must already be in place. A bolt can pin several
 * bars; a turbine joins only the topmost. A tutorial object makes no piece but fills
 * `tutorialData`, and an unknown shape is logged.
 */
#include "engine/core/log.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/board_hole.h"
#include "puzzle/board/bolt.h"
#include "puzzle/board/physics_utils.h"
#include "puzzle/levels/level_xml_reader.h"
#include "puzzle/mechanics/collectable_item.h"
#include "puzzle/mechanics/turbine.h"

namespace pinfall {
namespace {

// Past the end of any list of joints, so that a ring gets a new one.
constexpr int kNewJoint = 1000;
// A cut-out and a hole.
constexpr int kPartsOfAPin = 2;

bool IsBolt(std::string_view shape) {
  return shape == ShapeID::bolt || shape == ShapeID::bolt_lock || shape == ShapeID::bolt_drill ||
         shape == ShapeID::bolt_freeze;
}

XmlTutorialData ReadTutorial(const LevelFile::MObject& data) {
  if (!data.TutorialData) throw data.Error("it has no tutorialData");
  try {
    return XmlTutorialData::Parse(*data.TutorialData);
  } catch (const LevelError& error) {
    // Thrown again through the object, so that the error tells which one holds the bad tutorial.
    throw data.Error(error.what());
  }
}

}  // namespace

ILevelObject* LevelXmlReader::CreateOther(const MObject& data, std::size_t index,
                                          std::optional<XmlTutorialData>& tutorialData) {
  const std::string shape = data.Shape.value_or("");
  if (IsBolt(shape)) return &CreateBolt(data, index);
  if (shape == ShapeID::hole || shape == ShapeID::bonus_hole) return &CreateHole(data);
  if (shape == ShapeID::key) return &PlaceWithId<CollectableItem>(keyTemplate, data);
  if (shape == ShapeID::time_item) return &PlaceWithId<CollectableItem>(timeItemTemplate, data);
  if (shape == ShapeID::drill) return &PlaceWithId<CollectableItem>(drillTemplates, data);
  if (shape == ShapeID::turbine) return CreateTurbine(data, data.Position());

  if (shape == ShapeID::tutorial) {
    // With several tutorial objects in a level, the last one stays.
    tutorialData = ReadTutorial(data);
  } else {
    LogError("unsupported shape id: " + shape);
  }
  return nullptr;
}

Bolt& LevelXmlReader::CreateBolt(const MObject& data, std::size_t index) {
  auto& bolt = PlaceWithId<Bolt>(boltTemplate, data);
  bolt.Object().name = fmt::format("Bolt{}", index);
  bolt.SetLockActionCount(data.LockActionCount);
  // Below 1 there is no bomb, and the bomb's values aren't checked.
  if (data.BombMechanicCount >= 1) {
    LevelLimits::CheckBomb(data);
    bolt.CreateBomb(data.BombMechanicCount, data.BombEffectSize);
  }
  // The locks go on before the pinning, because the loop below records a bar's rotation only when
  // `FreezeLocked` is already set.
  if (data.Shape == ShapeID::bolt_lock) bolt.Lock();
  if (data.Shape == ShapeID::bolt_drill) bolt.DrillLock();
  if (data.Shape == ShapeID::bolt_freeze) bolt.FreezeLock();

  const Vec2 position = bolt.Object().Position();
  for (Bar* bar : PhysicsUtils::GetCircleCast<Bar>(position, Bar::kReach)) {
    if (bar->IsStruck()) continue;
    // Counted for each pinned bar, before its copies are made: three bars under one bolt add 6
    // parts.
    limits.CountParts(data, kPartsOfAPin);
    bar->AddHole(Instantiate(boardMaskTemplate, position, 0, &Object()));
    Instantiate(boardHoleTemplate, position, 0, &Object());
    bolt.Pin(*bar);
    // This is the rotation that `CheckBarRotate` compares with later; a bar that has turned away
    // from it cracks the ice.
    if (bolt.FreezeLocked) bolt.AddNewBarConnectRotation(bar->Object().name, RotationOf(bar->Object()));
  }
  // `CreateProcess` builds the chains before any bolt, so they exist by this point.
  bolt.CheckCreateChainJoint(position, kNewJoint);
  bolt.ActiveCollider();
  return bolt;
}

BoardHole& LevelXmlReader::CreateHole(const MObject& data) {
  // Unlike the other pieces made here, a hole is not given the object's id.
  auto& hole = Place(boardHoleTemplate, data).Require<BoardHole>();
  if (data.Shape == ShapeID::bonus_hole) hole.SetRewardType();
  return hole;
}

Turbine* LevelXmlReader::CreateTurbine(const MObject& data, Vec2 objectPosition) {
  // `Place` can't be used, since it puts copies below the reader and a turbine belongs below its
  // bar. Its checks and counts are therefore repeated here, at the position that was passed in.
  LevelLimits::CheckPlace(data);
  LevelLimits::CheckPower(data);
  limits.CountParts(data);
  const Vec2 position = GetPositionOnBoard(objectPosition);
  limits.CountOverlaps(data, position);
  Bar* bar = Bar::TopmostAt(position);
  if (!bar) {
    Log::Error("Cannot find any bar");
    return nullptr;
  }
  auto& turbine = Instantiate(turbineTemplate, position, 0, &bar->Object()).Require<Turbine>();
  auto& joint = turbine.Object().Add<HingeJoint>();
  // The joint sits on the turbine and ties it to the bar's body. It is connected before `Init`
  // receives it.
  joint.SetConnectedBody(bar->physicBody.Get());
  turbine.Init(*bar, joint, data.Power);
  turbine.xmlObjectId = data.Id;
  return &turbine;
}

}  // namespace pinfall
