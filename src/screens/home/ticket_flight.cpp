/*
 * Records tickets as flying at once and counts them when they land. A child of the source carries
 * the amount, and both arrival and disabling end in `Land`.
 */
#include "screens/home/ticket_flight.h"

#include <utility>

#include "game/data/user_data_service.h"
#include "screens/home/main_menu.h"

namespace pinfall {

void TicketFlight::Grant(SceneObject& source, int amount, Action onArrived) {
  TicketFlight& flight = source.AddChild("TicketFlight").Add<TicketFlight>();
  flight.flying = amount;
  UserDataService::Instance().AddFlyingTickets(amount);

  const Action arrive = [flight = Handle(flight), onArrived = std::move(onArrived)] {
    if (!flight) return;
    flight->Land();
    if (onArrived) onArrived();
  };
  // A hidden source skips the callback; without a home, it runs at once.
  if (!source.IsActiveInHierarchy()) {
    flight.Land();
  } else if (MainMenu::instance) {
    MainMenu::instance->DoAnimTicket(source, amount, arrive);
  } else {
    arrive();
  }
}

void TicketFlight::Land() {
  // Emptying `flying` keeps a second call, such as from `OnDisable`, from counting the tickets
  // twice.
  if (flying != 0 && UserDataService::IsInstanceValid())
    UserDataService::Instance().LandTickets(std::exchange(flying, 0));
  Destroy(Object());
}

}  // namespace pinfall
