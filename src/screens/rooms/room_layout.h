#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "engine/scene/template.h"

namespace pinfall {

// How a room is furnished. `art/rooms/README.md` explains the fields.
struct RoomPlan {
  struct Model {
    std::string name;
    float x = 0;
    float y = 0;
    int order = 0;
    int pieces = 0;
    std::string chat;
    PINFALL_FIELDS(name, x, y, order, pieces, chat)
  };

  std::string id;
  std::string title;
  std::vector<Model> models;
  PINFALL_FIELDS(id, title, models)

  // From `config/rooms.json`, in building order.
  static std::vector<RoomPlan> LoadAll();
};

// Makes the mascot speak.
using Say = std::function<void(const std::string& line)>;

// Fills its parent. The root has the `RoomView`.
Template RoomTemplate(const RoomPlan& plan, const Say& say);

}  // namespace pinfall
