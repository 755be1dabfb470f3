/*
 * Turns a level's diagram into live board objects in passes over one list: bars, then chains, then
 * everything else. `Read` parses the text and hands the objects to `CreateProcess`, which first
 * resets the position, the limits and the tutorial, so that nothing carries over from an earlier
 * level. Chain ends are taken out of the list before the last pass. When physics refuses a value,
 * the refusal is thrown again through the object that caused it.
 */
#include "puzzle/levels/level_xml_reader.h"

#include <map>

#include "engine/core/log.h"
#include "puzzle/board/bar.h"

namespace pinfall {
namespace {

bool IsChainEnd(const LevelFile::MObject& object) {
  return LevelXmlReader::CheckNotBar(object) &&
         (object.Shape == ShapeID::chain_fixed || object.Shape == ShapeID::chain_circle);
}

// Physics refuses a shape or a number without knowing whose it is.
template <class Build>
auto OnBehalfOf(const LevelFile::MObject& object, Build build) {
  try {
    return build();
  } catch (const std::invalid_argument& refusal) {
    // Only `std::invalid_argument` is translated; other exceptions pass through unchanged.
    throw object.Error(refusal.what());
  }
}

}  // namespace

LevelXmlReader::LevelObjects LevelXmlReader::Read(std::string_view content,
                                                  std::optional<XmlTutorialData>& tutorialData) {
  DiagramFile file = LoadDiagram(content);
  return CreateProcess(file.Diagram.GraphModel.Root.Objects, tutorialData);
}

// Bars come first, so that everything else can find the bars under it.
LevelXmlReader::LevelObjects LevelXmlReader::CreateProcess(std::vector<MObject>& objects,
                                                           std::optional<XmlTutorialData>& tutorialData) {
  // `RefreshBar`, `createChain` and `CreateTurbine` use this position and these limits too, so
  // calling them directly continues from the last run.
  myWorldPosition = Object().Position();
  limits = {};
  tutorialData.reset();
  LevelObjects built;

  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (CheckNotBar(objects[i])) continue;
    if (Bar* bar = OnBehalfOf(objects[i], [&] { return CreateBar(objects[i], i); })) built.emplace_back(bar);
  }
  CreateChains(objects);
  // The chain ends are gone by now, so the index counts the shorter list: with a bar at 0, two
  // chain ends at 1 and 2 and a bolt at 3, the bolt is built with index 1.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (!CheckNotBar(objects[i])) continue;
    if (ILevelObject* piece =
            OnBehalfOf(objects[i], [&] { return CreateOther(objects[i], i, tutorialData); }))
      built.emplace_back(piece);
  }
  return built;
}

void LevelXmlReader::CreateChains(std::vector<MObject>& objects) {
  std::map<int, const MObject*> ends;
  for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
    // Every object needs a box, also one that makes nothing.
    object->Box();
    if (!IsChainEnd(*object)) continue;
    if (!ends.try_emplace(object->Deep, &*object).second)
      throw object->Error("another chain end has the same deep");

    // An even deep is a start and belongs to the odd one just below it: 0 goes with -1, and -2
    // with -3. The chain is built when the second of the two is met, so each pair makes one chain
    // whatever its order in the list.
    const bool isStart = object->Deep % 2 == 0;
    // The lowest int is even but has no number below it, and subtracting 1 would overflow.
    if (isStart && object->Deep == std::numeric_limits<int>::min()) continue;
    const auto partner = ends.find(object->Deep + (isStart ? -1 : 1));
    if (partner == ends.end()) continue;
    isStart ? createChain(*object, *partner->second) : createChain(*partner->second, *object);
  }
  // Waits until the pairing is done, because `ends` points into this vector. An end without a
  // partner is dropped as well.
  std::erase_if(objects, IsChainEnd);
}

Chain& LevelXmlReader::createChain(const MObject& start, const MObject& end) {
  limits.CountChain(start, end);
  const Vec2 reach = end.Position() - start.Position();
  // The box is centred between the ends and reaches half a unit past each: ends 3 apart are
  // counted as 4 by 1.
  limits.CountOverlaps(start, GetPositionOnBoard(start.Position() + reach / 2), {reach.Length() + 1, 1},
                       reach.Angle());
  auto& chain = Place(chainTemplate, start).Require<Chain>();
  chain.CreateStartNode(GetTypeWithId(start.Shape.value_or("")), GetTypeWithId(end.Shape.value_or("")),
                        GetPositionOnBoard(end.Position()));
  return chain;
}

Chain::ChainNodeType LevelXmlReader::GetTypeWithId(std::string_view id) {
  return id == ShapeID::chain_circle ? Chain::ChainNodeType::Circle : Chain::ChainNodeType::Fixed;
}

SceneObject& LevelXmlReader::Place(const Template& source, const MObject& data) {
  LevelLimits::CheckPlace(data);
  limits.CountParts(data);
  const Vec2 position = GetPositionOnBoard(data.Position());
  // A bar is left out here because `RefreshBar` counts it with its real size and angle.
  if (CheckNotBar(data)) limits.CountOverlaps(data, position);
  return Instantiate(source, position, 0, &Object());
}

void LevelXmlReader::LogError(const std::string& text) const {
  Log::Error("{}", text);
  if (OnLog) OnLog(text);
}

}  // namespace pinfall
