/*
 * Copies the log's history when its revision changes and reloads the list, which calls back into
 * `CellFor` for the rows in view. `lines` must therefore be replaced before the reload.
 */
#include "engine/ui/log_viewer.h"

#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"

namespace pinfall {
namespace {

Color ColorOf(LogLevel level) {
  return level == LogLevel::Error     ? Color::Hex(0xff8a8a)
         : level == LogLevel::Warning ? Color::Hex(0xffc233)
                                      : kWhite;
}

}  // namespace

void LogViewer::Update() {
  if (revision == Log::Revision()) return;
  revision = Log::Revision();
  lines = Log::History();

  // The list follows new lines unless the reader has scrolled back.
  const float offset = list->Offset();
  // Measured before `Reload`, which goes back to the start. One unit of slack still counts as the
  // end.
  const bool atEnd = offset >= list->MaxOffset() - 1;
  list->Reload(static_cast<int>(lines.size()));
  list->SetOffset(atEnd ? list->MaxOffset() : offset);
}

SceneObject& LogViewer::CellFor(int index) {
  const LogLine& line = lines.at(index);
  SceneObject& cell = list->TakeCell(rowTemplate);
  Text& label = *cell.GetInChildren<Text>();
  // Only the first line of an entry; without a line break `find` gives `npos` and the whole text
  // stays.
  label.text = line.text.substr(0, line.text.find('\n'));
  label.color = ColorOf(line.level);

  Event<>& onClick = cell.Require<Button>().onClick;
  // A recycled cell still has the handler of its former row.
  onClick.Clear();
  // Holds a copy of the text, because `lines` is replaced while cells may still be clicked.
  onClick.Add(this, [this, text = line.text] { detail->text = text; });
  return cell;
}

}  // namespace pinfall
