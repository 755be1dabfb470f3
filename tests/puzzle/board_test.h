#pragma once

#include <string>

#include <fmt/core.h>

#include "puzzle/board/bar.h"
#include "puzzle/board/board_hole.h"
#include "puzzle/board/bolt.h"
#include "puzzle/board/level.h"
#include "puzzle/levels/table_layout.h"
#include "support/engine_test.h"

namespace pinfall {

// One object of a level text, placed and sized in world units.
inline std::string ObjectXml(std::string_view attributes, Vec2 at, Vec2 size = {0.5f, 0.5f},
                             std::string_view style = "") {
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
  return fmt::format("<mxfile><diagram><mxGraphModel><root>{}</root></mxGraphModel></diagram></mxfile>",
                     objects);
}

// A controller that only counts what the pieces tell it.
struct CountingGameplay : BaseGameplay {
  int drops = 0;
  float addedTime = 0;

  void OnBarDrop(Vec2 position) override {
    ++drops;
    BaseGameplay::OnBarDrop(position);
  }
  SceneObject* TimerTarget() const override { return &Object(); }
  void AddTime(float seconds) override { addedTime += seconds; }
  int Running(Mechanic mechanic) { return mechanicsCount[mechanic]; }
};

// An empty table.
class BoardTest : public EngineTest {
 protected:
  BoardTest() {
    Scenes::Register("Table", [this](Scene& scene) {
      reader = BuildTable(scene).reader;
      controller = scene.Add("Controller").Add<CountingGameplay>();
      EquipGameplay(*controller);
    });
    NewTable();
  }

  void NewTable() {
    Scenes::Load("Table");
    Step();
  }
  LevelXmlReader::LevelObjects Read(std::string_view objects) {
    return reader->Read(LevelXml(objects), tutorial);
  }
  Level& Play(std::string_view objects) {
    Read(objects);
    auto& level = reader->Object().Add<Level>();
    level.Init();
    return level;
  }

  template <class T>
  static std::vector<T*> All() {
    return Scenes::FindAll<T>();
  }
  template <class T>
  static T& Nth(std::size_t index = 0) {
    return *All<T>().at(index);
  }

  Handle<LevelXmlReader> reader;
  Handle<CountingGameplay> controller;
  std::optional<XmlTutorialData> tutorial;
};

}  // namespace pinfall
