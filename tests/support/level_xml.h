/*
 * Builds the text of a drawn level: BarXml and PieceXml write an object's attributes, ObjectXml
 * wraps them in a cell with its geometry, and LevelXml encloses the joined objects in a document.
 */
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/math.h"

namespace pinfall {

// One object of a level text, placed and sized in world units.
inline std::string ObjectXml(std::string_view attributes, Vec2 at, Vec2 size = {0.5f, 0.5f},
                             std::string_view style = "") {
  // The centre becomes a top left corner, at 100 drawing units to one of the world and with y
  // pointing down: the default size at (0, 0) gives x 439, y 605.5 and 50 by 50.
  return fmt::format(
      R"(<object {}><mxCell style="{}"><mxGeometry x="{}" y="{}" width="{}" height="{}"/></mxCell></object>)",
      attributes, style, 464 + 100 * at.x - 50 * size.x, 630.5 - 100 * at.y - 50 * size.y, 100 * size.x,
      100 * size.y);
}

// A level bar that is 4 long.
inline std::string BarXml(int deep, Vec2 at, std::string_view attributes = "") {
  return ObjectXml(fmt::format(R"(shape="bar" deep="{}" {})", deep, attributes), at, {4, 0.72f});
}

inline std::string PieceXml(std::string_view shape, Vec2 at, std::string_view attributes = "") {
  return ObjectXml(fmt::format(R"(shape="{}" {})", shape, attributes), at);
}

inline std::string LevelXml(std::string_view objects) {
  return fmt::format(
      R"(<?xml version="1.0"?><mxfile><diagram><mxGraphModel><root>{}</root></mxGraphModel></diagram></mxfile>)",
      objects);
}

}  // namespace pinfall
