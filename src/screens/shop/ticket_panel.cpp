/*
 * Keeps a ticket counter in step with the profile and opens the ticket popup from its button.
 */
#include "screens/shop/ticket_panel.h"

#include "engine/core/culture.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_event_names.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"

namespace pinfall {

void TicketPanel::Start() {
  UserDataService& profile = UserDataService::Instance();
  // Shown once by hand, so the counter is right before the first change is reported.
  OnTicketChanged(profile.ShownTicket());
  profile.OnTicketChanged.Add(this, &TicketPanel::OnTicketChanged);
}

void TicketPanel::OnTicketChanged(int ticket) { ticketText->text = Culture::Current().FormatGrouped(ticket); }

void TicketPanel::OnAddBtnClicked() {
  Gui::Show(GUIName::GUI_PopupTicketHandler);
  // A panel with no location, or another one, opens the popup without logging.
  if (location == "home") AnalyticService::Log(MivoEventNames::impression_home_ticket);
  if (location == "ingame") AnalyticService::Log(MivoEventNames::impression_poup_ticket_ingame);
}

}  // namespace pinfall
