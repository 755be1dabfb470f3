/*
 * Reads typed values out of the raw objects of a level file. Place and size come from the cell's
 * box, turned from pixels into world units, while rotation and picture are cut out of its style
 * text. Missing cells, boxes and styles throw a `LevelError` that names the object, whereas a bad
 * value within a style is logged and passed over.
 */
#include "puzzle/levels/level_file.h"

#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace pinfall {
namespace {

// In world units. Its middle lies on the level's root.
constexpr Vec2 kDiagramSize{9.28f, 12.61f};
constexpr std::size_t kTutorialFields = 5;

// What stands between `prefix` and the next ";". A value that is never closed is logged.
std::optional<std::string> StyleValue(const LevelFile::MObject& object, std::string_view prefix) {
  // For "rotation=30;" and the prefix "rotation=" this returns "30". A missing prefix is no error
  // and gives `nullopt`.
  if (!object.Cell || !object.Cell->style) throw object.Error("it has no style");
  const std::string& style = *object.Cell->style;
  const std::size_t found = style.find(prefix);
  if (found == std::string::npos) return std::nullopt;
  const std::size_t begin = found + prefix.size();
  const std::size_t end = style.find(';', begin);
  if (end != std::string::npos) return style.substr(begin, end - begin);
  Log::Error("{}", object.Error(fmt::format("no \";\" follows \"{}\" in its style", prefix)).what());
  return std::nullopt;
}

}  // namespace

XmlTutorialData XmlTutorialData::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, ';');
  if (fields.size() < kTutorialFields) throw LevelError("tutorialData needs five fields");
  // Only this field must be a number: the two floats below fall back to 0. Fields after the fifth
  // are ignored.
  const std::optional<int> autoHide = ParseInt(fields[2]);
  if (!autoHide) throw LevelError("the third field of tutorialData is not an integer");
  return {.focusObjectId = fields[0],
          .tutorialText = fields[1],
          .autoHidetimer = *autoHide,
          .delay = Culture::Invariant().ParseFloat(fields[3]).value_or(0),
          .yText1 = Culture::Invariant().ParseFloat(fields[4]).value_or(0)};
}

const LevelFile::Geometry& LevelFile::MObject::Box() const {
  if (!Cell || !Cell->Geometry) throw Error("it has no mxCell with an mxGeometry");
  return *Cell->Geometry;
}

Vec2 LevelFile::MObject::Position() const {
  const LevelFile::Geometry& box = Box();
  const Vec2 center = Vec2{box.x + box.width * 0.5f, box.y + box.height * 0.5f} / kPixelsPerUnit;
  // The diagram's y runs down and the world's runs up, hence the flip. A box centred on the top
  // left corner lands at (-4.64, 6.305).
  return {center.x - kDiagramSize.x / 2, kDiagramSize.y - center.y - kDiagramSize.y / 2};
}

Vec2 LevelFile::MObject::Size() const { return Vec2{Box().width, Box().height} / kPixelsPerUnit; }

float LevelFile::MObject::Rotation() const {
  const std::optional<std::string> text = StyleValue(*this, "rotation=");
  if (!text) return 0;
  // The file counts clockwise, so "rotation=90;" becomes -90.
  if (const std::optional<float> clockwise = Culture::Invariant().ParseFloat(*text)) return -*clockwise;
  Log::Error("{}", Error("its rotation is not a number").what());
  return 0;
}

std::optional<std::string> LevelFile::MObject::base64ImageData() const {
  return StyleValue(*this, "image=data:image/png,");
}

std::string LevelFile::MObject::ToString() const {
  const LevelFile::Geometry& box = Box();
  return fmt::format("{}: deep[{}] size[{},{}] position[{}, {}]", Shape.value_or(""), Deep, box.width,
                     box.height, box.x, box.y);
}

LevelError LevelFile::MObject::Error(std::string_view problem) const {
  // Returned rather than thrown, so that callers can also just log its text.
  return LevelError(fmt::format("Object \"{}\" ({}): {}", Id, Shape.value_or("no shape"), problem));
}

}  // namespace pinfall
