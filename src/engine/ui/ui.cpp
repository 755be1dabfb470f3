#include "engine/ui/ui.h"

namespace pinfall {

void Ui::DispatchInput() {}

}  // namespace pinfall
