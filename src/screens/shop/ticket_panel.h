#pragma once

#include <string>

#include "engine/ui/text.h"

namespace pinfall {

// The ticket balance, and the button that leads to more.
class TicketPanel : public Component {
 public:
  Handle<Text> ticketText;
  // Where flying tickets land.
  Handle<SceneObject> icon;
  // "home" or "ingame", for the analytics.
  std::string location;

  void OnTicketChanged(int ticket);
  void OnAddBtnClicked();

 private:
  void Start() override;
};

}  // namespace pinfall
