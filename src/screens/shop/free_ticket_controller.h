#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace pinfall {

// Two free tickets a day, each for a rewarded ad, an hour apart. After the second it hides its object.
class FreeTicketController : public Component {
 public:
  static constexpr int maxClaimsPerDay = 2;
  // In seconds.
  static constexpr int cooldownTime = 3600;
  // The preferences: the claims on the day of the last one, and its local time.
  static constexpr char CLAIM_FREE_TICKET_AMOUT[] = "CLAIM_FREE_TICKET";
  static constexpr char CLAIM_FREE_TICKET_TIME[] = "CLAIM_FREE_TICKET_TIME";

  Handle<SceneObject> freeTicketTitle;
  Handle<SceneObject> claimButton;
  // Takes the button's place during the wait.
  Handle<SceneObject> countdown;
  Handle<Text> countdownText;
  // Where the ticket's flight starts.
  Handle<SceneObject> iconTicket;

  // Whether the last claim was on an earlier day. A stored time that can't be read counts as no claim.
  static bool IsNewDay();

  // Shows or hides the widget, its title and the banner ad.
  void ActiveFreeTicket(bool isActive);
  void OnClaimClick();
  void UpdateTimerText(int seconds);
  void EnableButtonClaim();

 private:
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;

  void InitFreeTicket();
  void StartCooldown(int realTime);
  void ClaimTicket();
  void OnTicketLanded();

  int claimsToday = 0;
  bool isCooldown = false;
  // An ad has been asked for and has not ended.
  bool claimClick = false;
  Tween tween;
};

}  // namespace pinfall
