#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/board/vocabulary.h"

namespace pinfall {

// A level text that can't be read or built.
class LevelError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The kinds of object that are not bars.
struct ShapeID {
  static constexpr char bolt[] = "bolt";
  static constexpr char bolt_lock[] = "bolt-lock";
  static constexpr char bolt_drill[] = "bolt-drill";
  static constexpr char bolt_freeze[] = "bolt-freeze";
  static constexpr char hole[] = "hole";
  static constexpr char bonus_hole[] = "bonus-hole";
  static constexpr char key[] = "key";
  static constexpr char time_item[] = "time_item";
  static constexpr char drill[] = "drill";
  static constexpr char turbine[] = "turbine";
  static constexpr char tutorial[] = "tutorial";
  static constexpr char chain_fixed[] = "chain_fixed";
  static constexpr char chain_circle[] = "chain_circle";
};

// A level's hint for its first move.
struct XmlTutorialData {
  std::string focusObjectId;
  std::string tutorialText;
  // Seconds; it stays for 0 or less.
  int autoHidetimer = 0;
  float delay = 0;
  float yText1 = 0;

  // From the five fields, separated by ";". Throws `LevelError`.
  static XmlTutorialData Parse(std::string_view text);
};

// A level file in memory: a diagram with one object for each thing on the board.
struct LevelFile {
  // A box on the diagram, in pixels from its top left.
  struct Geometry {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
  };

  struct CellBase {
    std::string Id;
    std::optional<std::string> Shape;
    // From 1 up, the layer of a bar. Chain ends pair by it: 0 with -1, -2 with -3.
    int Deep = 0;
    float Power = 0;
    pinfall::Mechanic Mechanic = pinfall::Mechanic::None;
    std::optional<std::string> TutorialData;
    int LockActionCount = 0;
    int BombMechanicCount = 0;
    int BombEffectSize = 3;
  };

  struct MxCell : CellBase {
    std::string value;
    std::optional<std::string> style;
    std::string source;
    std::string target;
    int edge = 0;
    int vertex = 0;
    std::optional<LevelFile::Geometry> Geometry;
  };

  struct MObject : CellBase {
    std::optional<MxCell> Cell;

    // These throw `LevelError` when the cell lacks what they read.
    const LevelFile::Geometry& Box() const;
    // Of the box, in world units, with the middle of the diagram as the origin.
    Vec2 Position() const;
    Vec2 Size() const;
    // Degrees, counter-clockwise. One that can't be read is logged, and counts as 0.
    float Rotation() const;
    // The picture that the style carries.
    std::optional<std::string> base64ImageData() const;
    std::string ToString() const;

    // An error that names this object.
    LevelError Error(std::string_view problem) const;
  };

  struct Root {
    std::vector<MxCell> Cells;
    std::vector<MObject> Objects;
  };
  struct GraphModel {
    LevelFile::Root Root;
  };
  struct Diagram {
    LevelFile::GraphModel GraphModel;
  };
  struct DiagramFile {
    LevelFile::Diagram Diagram;
  };

  // Throws `LevelError` for malformed XML, a missing element or an attribute of the wrong type.
  static DiagramFile LoadDiagram(std::string_view text);
};

}  // namespace pinfall
