/*
 * Sets up an empty "Table" scene for board tests, holding an XML reader and a controller that
 * counts calls. The registered builder fills both handles, so NewTable must run before they are
 * used; the constructor does this once, and calling it again gives a test a new table. Play reads
 * the pieces first, then puts a Level on the reader's own object and initialises it, so the level
 * starts with its pieces in place.
 */
#pragma once

#include <string>

#include "puzzle/board/bar.h"
#include "puzzle/board/board_hole.h"
#include "puzzle/board/bolt.h"
#include "puzzle/board/level.h"
#include "puzzle/levels/table_layout.h"
#include "support/engine_test.h"
#include "support/level_xml.h"

namespace pinfall {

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
  // Looks the pieces up again at each call, and at() throws for a missing index instead of reading
  // past the end.
  template <class T>
  static T& Nth(std::size_t index = 0) {
    return *All<T>().at(index);
  }

  Handle<LevelXmlReader> reader;
  Handle<CountingGameplay> controller;
  std::optional<XmlTutorialData> tutorial;
};

}  // namespace pinfall
