#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace pinfall {

class RecyclingList;
class Text;

// The log's history on screen, for developers, above everything else. Its object starts inactive.
class LogViewer : public Component {
 public:
  Handle<RecyclingList> list;
  // The whole text of the line that was clicked last.
  Handle<Text> detail;
  // A row: a button with a text below it.
  Template rowTemplate;

  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }

  // For the list.
  SceneObject& CellFor(int index);

 private:
  void Update() override;

  std::vector<LogLine> lines;
  std::optional<std::uint64_t> revision;
};

// Its root has the `LogViewer`.
Template LogViewerTemplate();

}  // namespace pinfall
