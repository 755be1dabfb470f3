#include "screens/system/message_popup.h"

namespace pinfall {

bool MessagePopup::Show(const GUIParameters& parameter) {
  if (!parameter.empty()) data = ParameterAs<Data>(parameter);
  if (data) {
    title->text = data->title;
    description->text = data->description;
  }
  return GUIBase::Show(parameter);
}

void MessagePopup::Hide(const GUIParameters& parameter) {
  // Dropped first, so that a callback that closes screens itself does not run twice.
  const std::optional<Data> closing = std::exchange(data, std::nullopt);
  if (closing && closing->OnClose) closing->OnClose();
  GUIBase::Hide(parameter);
}

}  // namespace pinfall
