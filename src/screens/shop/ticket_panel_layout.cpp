/*
 * Builds the ticket balance, either as a bare counter or with a button that opens the ticket
 * popup.
 */
#include "screens/shop/pack_layout.h"
#include "screens/shop/shop_widgets.h"

namespace pinfall {

TicketPanel& AddTicketBalance(SceneObject& parent, const Place& place) {
  const IconLabelled counter =
      AddCounter(parent, "TicketPanel", "icons/ticket", "0", SizedByDefault(place, kTicketPanelSize));
  TicketPanel& panel = counter.object.Add<TicketPanel>();
  panel.ticketText = counter.text;
  panel.icon = counter.icon.Object();
  return panel;
}

TicketPanel& AddTicketPanel(SceneObject& parent, std::string location, const Place& place) {
  TicketPanel& panel = AddTicketBalance(parent, place);
  panel.location = std::move(location);
  // Measured from the finished rect, as `place` may have had no size. At the usual height of 80
  // the button is 88 square, and the text is 156 narrower than the panel and shifted 4.8 to the
  // right.
  const float height = panel.Object().Require<UiRect>().Size().y;
  SetRect(panel.ticketText->Object(), {{height * 0.06f, 0}, {-height * 1.95f, 0}, Anchor::kFill});
  AddRoundButton(panel.Object(), "AddTickets", "icons/plus", Hue::Green,
                 {{-height * 0.42f, -height * 0.04f}, {height * 1.1f, height * 1.1f}, Anchor::kRight})
      .onClick.Add(&panel, &TicketPanel::OnAddBtnClicked);
  return panel;
}

}  // namespace pinfall
