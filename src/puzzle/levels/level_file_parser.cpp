/*
 * Turns the XML text of a level into a `DiagramFile`. `LoadDiagram` checks the size, parses, walks
 * down to the root element and sorts its children into cells and objects. Attributes go through
 * the `Read` overloads, where the type of the field picks the parser, and a malformed one ends the
 * whole load with a `LevelError`.
 */
#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/core/culture.h"
#include "engine/core/strings.h"
#include "puzzle/levels/level_file.h"

namespace pinfall {
namespace {

std::optional<std::string> Text(pugi::xml_node node, const char* name) {
  // Keeps an absent attribute apart from an empty one, since `value()` gives "" for both.
  const pugi::xml_attribute attribute = node.attribute(name);
  return attribute ? std::optional<std::string>(attribute.value()) : std::nullopt;
}

// An attribute that is absent leaves the field as it is.
template <class T, class Parse>
void Read(pugi::xml_node node, const char* name, T& field, Parse parse, std::string_view kind) {
  const std::optional<std::string> text = Text(node, name);
  if (!text) return;
  const std::optional<T> value = parse(*text);
  // At most 40 characters are quoted, so a huge attribute can't flood the message.
  if (!value) throw LevelError(fmt::format("{}=\"{:.40}\" is not {}", name, *text, kind));
  field = *value;
}

void Read(pugi::xml_node node, const char* name, int& field) {
  Read(node, name, field, ParseInt, "an integer");
}

void Read(pugi::xml_node node, const char* name, float& field) {
  const auto parse = [](std::string_view text) { return Culture::Invariant().ParseFloat(text); };
  Read(node, name, field, parse, "a finite number");
}

void Read(pugi::xml_node node, const char* name, Mechanic& field) {
  const auto parse = [](std::string_view text) { return ParseEnum<Mechanic>(Trim(text)); };
  Read(node, name, field, parse, "a mechanic");
}

void ReadCommon(pugi::xml_node node, LevelFile::CellBase& cell) {
  // Id and shape are read before anything that can throw, so that `ReadObject` can name the object
  // in its error.
  cell.Id = node.attribute("id").value();
  cell.Shape = Text(node, "shape");
  cell.TutorialData = Text(node, "tutorialData");
  Read(node, "deep", cell.Deep);
  Read(node, "power", cell.Power);
  Read(node, "mechanic", cell.Mechanic);
  Read(node, "lockCount", cell.LockActionCount);
  Read(node, "bombMechanicCount", cell.BombMechanicCount);
  // Without this attribute the size stays at the struct's default of 3.
  Read(node, "bombEffectSize", cell.BombEffectSize);
}

LevelFile::MxCell ReadCell(pugi::xml_node node) {
  LevelFile::MxCell cell;
  ReadCommon(node, cell);
  cell.value = node.attribute("value").value();
  cell.style = Text(node, "style");
  cell.source = node.attribute("source").value();
  cell.target = node.attribute("target").value();
  Read(node, "edge", cell.edge);
  Read(node, "vertex", cell.vertex);
  // Without this element the box stays empty, which `Box` reports once someone asks for it. An
  // element that merely lacks "x" gives a box with x at 0.
  if (const pugi::xml_node geometry = node.child("mxGeometry")) {
    LevelFile::Geometry& box = cell.Geometry.emplace(LevelFile::Geometry{});
    Read(geometry, "x", box.x);
    Read(geometry, "y", box.y);
    Read(geometry, "width", box.width);
    Read(geometry, "height", box.height);
  }
  return cell;
}

LevelFile::MObject ReadObject(pugi::xml_node node) {
  LevelFile::MObject object;
  try {
    ReadCommon(node, object);
    // Read inside the `try`, so that an error in the inner cell names its object too.
    if (const pugi::xml_node cell = node.child("mxCell")) object.Cell = ReadCell(cell);
  } catch (const LevelError& error) {
    throw object.Error(error.what());
  }
  return object;
}

}  // namespace

LevelFile::DiagramFile LevelFile::LoadDiagram(std::string_view text) {
  constexpr std::size_t kLongestText = 16 << 20;
  constexpr std::size_t kMostElements = 10'000;
  // Checked before parsing, so an oversized text never costs the memory of a document tree. The
  // limit is 16,777,216 bytes.
  if (text.size() > kLongestText) throw LevelError("The level is too large");

  pugi::xml_document document;
  const pugi::xml_parse_result parsed =
      document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed)
    throw LevelError(fmt::format("The level is not XML: {} at byte {}", parsed.description(), parsed.offset));

  pugi::xml_node node = document;
  // Each step takes the first child of that name, so further diagrams in the file are not read.
  for (const char* name : {"mxfile", "diagram", "mxGraphModel", "root"}) {
    node = node.child(name);
    if (!node) throw LevelError(fmt::format("The level has no <{}> element", name));
  }

  DiagramFile file;
  Root& root = file.Diagram.GraphModel.Root;
  for (const pugi::xml_node child : node.children()) {
    // Children of other names are skipped and don't count towards the limit.
    const std::string_view name = child.name();
    if (name == "mxCell") root.Cells.push_back(ReadCell(child));
    if (name == "object") root.Objects.push_back(ReadObject(child));
    // Checked after each child, so reading stops at element 10,001 instead of running through the
    // rest.
    if (root.Cells.size() + root.Objects.size() > kMostElements) throw LevelError("The level is too large");
  }
  return file;
}

}  // namespace pinfall
