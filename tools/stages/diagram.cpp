/*
 * Writes a finished stage as the XML of an mxGraph diagram. Pieces, bolts, items, chain ends and
 * the tutorial become objects with ids, appended to one string. The tutorial comes last because it
 * names the object it points at, whose id is noted while the bolts and turbines are written.
 */
#include "stages/diagram.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "puzzle/levels/level_file.h"
#include "stages/shapes.h"

namespace pinfall::stages {
namespace {

constexpr float kPixels = 100;
// Where the world's origin lies on the diagram.
constexpr Vec2 kOrigin{464, 630.5f};
constexpr Vec2 kMarkerSize{0.5f, 0.5f};

// Rounds to hundredths. Adding zero turns a negative zero into a plain one, so -0.001 gives 0 and
// not -0.
std::string Decimal(float value) { return fmt::format("{:g}", std::round(value * 100) / 100 + 0.0f); }

std::string Escaped(std::string text) {
  // The ampersand goes first, or those of the other entities would be escaped again. A raw line
  // break in an attribute would be read as a space.
  for (const auto& [plain, entity] :
       {std::pair{"&", "&amp;"}, {"<", "&lt;"}, {"\"", "&quot;"}, {"\n", "&#10;"}})
    text = ReplaceAll(text, plain, entity);
  return text;
}

class Writer {
 public:
  explicit Writer(const Design& stage) : stage(stage) {}

  std::string Run() {
    for (const Design::Piece& piece : stage.pieces) {
      // The world's angles and the diagram's run opposite ways, since y points up in one and down
      // in the other.
      Add('b', piece.shape, piece.center,
          fmt::format(R"( deep="{}"{})", piece.layer,
                      piece.lightning ? R"( mechanic="LightningStrike")" : ""),
          piece.size, fmt::format("rotation={};", Decimal(-piece.angle)));
    }
    for (const Design::Bolt& bolt : stage.bolts) AddBolt(bolt);
    for (const auto& [shape, at, power] : stage.items) {
      const std::string id = Add('i', shape, at, power > 0 ? fmt::format(R"( power="{}")", power) : "");
      if (shape == ShapeID::turbine && stage.tutorial && stage.tutorial->focus == at) focusId = id;
    }
    // Falls by one at each end: 0 and -1 for the first chain, -2 and -3 for the next.
    int deep = 0;
    for (const Design::Chain& chain : stage.chains) {
      for (const Vec2 end : {chain.from, chain.to}) {
        const Design::Bolt* bolt = stage.BoltAt(end);
        Add('c', bolt ? ShapeID::chain_circle : ShapeID::chain_fixed, bolt ? bolt->at : end,
            fmt::format(R"( deep="{}")", deep--));
      }
    }
    if (const auto& tutorial = stage.tutorial) {
      Add('t', ShapeID::tutorial, {0, tutorial->y},
          fmt::format(R"( tutorialData="{};{};0;0;{}")", focusId, Escaped(tutorial->text), tutorial->y));
    }
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<mxfile><diagram name="{}"><mxGraphModel pageWidth="928" pageHeight="1261"><root>
<mxCell id="0"/><mxCell id="1" parent="0"/>
{}</root></mxGraphModel></diagram></mxfile>
)",
                       Escaped(stage.title), objects);
  }

 private:
  void AddBolt(const Design::Bolt& bolt) {
    std::string attributes;
    if (bolt.count > 0) attributes += fmt::format(R"( lockCount="{}")", bolt.count);
    if (bolt.bomb > 0)
      attributes += fmt::format(R"( bombMechanicCount="{}" bombEffectSize="{}")", bolt.bomb, bolt.blast);
    const std::string id = Add('s', bolt.shape, bolt.at, attributes);
    // Compares addresses, so the bolt passed in must be the element of the stage's own list and
    // not a copy.
    if (stage.tutorial && stage.BoltAt(stage.tutorial->focus) == &bolt) focusId = id;

    // The game makes a hole only under a bolt that pins something.
    const auto isPinned = [&](const Design::Piece& piece) {
      return !piece.lightning && Footprint(piece).Depth(bolt.at) > 0;
    };
    if (std::ranges::none_of(stage.pieces, isPinned)) Add('i', ShapeID::hole, bolt.at, "");
  }

  std::string Add(char kind, std::string_view shape, Vec2 center, std::string_view attributes,
                  Vec2 size = kMarkerSize, std::string_view style = "") {
    // Each kind counts from 1 on its own: b1, b2, s1.
    const std::string id = fmt::format("{}{}", kind, ++counts[kind]);
    // From a centre with y up to a top left corner with y down: a marker at (1, 2) has its corner
    // at 464 + 75 = 539 and 630.5 - 225 = 405.5.
    const Vec2 corner = kOrigin + (center * Vec2{1, -1} - size / 2) * kPixels;
    objects += fmt::format(R"(<object id="{}" shape="{}"{}><mxCell style="{}" vertex="1" parent="1">)"
                           R"(<mxGeometry x="{}" y="{}" width="{}" height="{}" as="geometry"/>)"
                           "</mxCell></object>\n",
                           id, shape, attributes, style, Decimal(corner.x), Decimal(corner.y),
                           Decimal(size.x * kPixels), Decimal(size.y * kPixels));
    return id;
  }

  const Design& stage;
  std::map<char, int> counts;
  std::string objects;
  std::string focusId;
};

}  // namespace

std::string ToDiagram(const Design& stage) { return Writer(stage).Run(); }

}  // namespace pinfall::stages
